#pragma once

#include "framework/lookups/MemberLookup.h"

namespace db
{
class Query;
}

// Adds the line that the member number (an all-digit text) or else the name
// contains `text` (upper-cased), binding :MEMBER; `nameLine` is the name's
// condition line.
void AddMemberContainsLine(db::Query &q, const QString &text, const QString &nameLine);

// "회원 Help": the members of the group "40" (groups) by number or name.
class TfrmCAH010 : public TfrmMemberLookup
{
    Q_OBJECT
public:
    explicit TfrmCAH010(QWidget *parent = nullptr);

    void bbtSearchClick() override;

protected:
    // The member group listed, its search caption, and whether a blank text
    // lists the whole group (else it is refused).
    TfrmCAH010(const QString &groupCode, const QString &caption, bool blankListsAll, QWidget *parent);
    bool searchesOnShow() const override;

private:
    QString m_groupCode;
    bool m_blankListsAll = false;
};
