#pragma once

#include "framework/lookups/CZH010.h"

namespace widgets
{
class Edit;
class Label;
} // namespace widgets

// The frame the member popups share: a member edit under its caption, the six
// member columns, the telephone/address panel, and OK copying the current
// member into the four result fields. A descendant sets its statement in
// bbtSearchClick and says when showing it searches at once.
class TfrmMemberLookup : public TfrmCZH010
{
    Q_OBJECT
public:
    void bbtOKClick() override;

    widgets::Edit *wedMember = nullptr;
    widgets::Label *wlbTel = nullptr;
    widgets::Label *wlbAddress = nullptr;

    QString MemberNo;
    QString MemberName;
    QString MainMemberNo;
    QString MainMemberName;

protected:
    TfrmMemberLookup(const QString &searchCaption, QWidget *parent);
    // Focuses the member edit and searches when searchesOnShow() says so.
    void FormShow() override;
    virtual bool searchesOnShow() const = 0;
    // Tells that the text is missing and ends the search at the member edit.
    [[noreturn]] void refuseBlankText();
};
