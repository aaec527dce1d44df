#pragma once

#include "framework/lookups/MemberLookup.h"

// "회원조회": members and cyber members by number or name prefix.
class TfrmCAH009 : public TfrmMemberLookup
{
    Q_OBJECT
public:
    explicit TfrmCAH009(QWidget *parent = nullptr);

    void bbtSearchClick() override;

protected:
    // Any seed, even blank ones, is searched at once.
    bool searchesOnShow() const override;
};
