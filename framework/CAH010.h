#pragma once

#include "framework/CZH010.h"

namespace db
{
class Query;
}
namespace widgets
{
class Edit;
class Label;
} // namespace widgets

// Adds the line that the member number (an all-digit text) or else the name
// contains `text` (upper-cased), binding :MEMBER; `nameLine` is the name's
// condition line.
void AddMemberContainsLine(db::Query &q, const QString &text, const QString &nameLine);

// "회원 Help": the members of the group "40" (groups) by number or name.
class TfrmCAH010 : public TfrmCZH010
{
    Q_OBJECT
public:
    explicit TfrmCAH010(QWidget *parent = nullptr);

    void bbtSearchClick() override;
    void bbtOKClick() override;

    widgets::Edit *wedMember = nullptr;
    widgets::Label *wlbTel = nullptr;
    widgets::Label *wlbAddress = nullptr;

    QString MemberNo;
    QString MemberName;

protected:
    // The member group listed, its search caption, and whether a blank text
    // lists the whole group (else it is refused).
    TfrmCAH010(const QString &groupCode, const QString &caption, bool blankListsAll, QWidget *parent);
    void FormShow() override;

private:
    QString m_groupCode;
    bool m_blankListsAll = false;
};
