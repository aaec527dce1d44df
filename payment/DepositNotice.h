#pragma once

#include "notices/Notice.h"
#include "platform/db/Query.h"

#include <QString>

#include <functional>
#include <optional>

class QGroupBox;
class QPushButton;
class QRadioButton;
class QWidget;

namespace widgets
{
class CheckBox;
class Edit;
class Label;
class Memo;
} // namespace widgets

namespace payment
{

class DepositDesk;
struct DepositRecipients;

// The deposit popup's notice panel: the reservation's notice text (reserve,
// change or cancel, with the blocks ticked), its byte count, the recipient
// of a card deposit's notice, and 문자발송, which hands it over as one LMS.
class DepositNotice
{
public:
    explicit DepositNotice(DepositDesk &desk);

    void build(QWidget *panel);
    // What the text says of the deposit asked for; the bank tab's.
    std::function<notices::DepositRequest()> deposit;
    // Where 문자발송 sends to; none from a tab that sends nothing.
    std::function<std::optional<QString>()> sendPhone;

    // A golf booking has blocks of its own.
    void showBlocksFor(bool golf);
    // The mode the entry's last notice button left (shared SmsMode).
    void presetFromSmsMode();
    // The card notice's phone by the choice of 신청자 or 투숙자.
    void showRecipients(const DepositRecipients &recipients);
    void showCardRecipient(bool shown);
    QString memoText() const;

    // Rebuilds the text (only while the grid has rows).
    void BuildNoticeText();
    void sms_sendClick();
    // Aborts, told why, when the text would ask an unsound deposit or by a time already past.
    void refuseUnsoundRequest();

    widgets::Memo *sms_text = nullptr;
    widgets::Label *wlbByte = nullptr;
    QRadioButton *sms_rsv = nullptr, *sms_change = nullptr, *sms_cancel = nullptr;
    widgets::CheckBox *sms_ipgum = nullptr, *sms_penalty = nullptr, *sms_penalty_b = nullptr, *sms_gondora = nullptr,
                      *sms_Ggroup = nullptr, *sms_Gnotice2 = nullptr;
    QGroupBox *grbCardLms = nullptr;
    QRadioButton *sms_accept = nullptr, *sms_guest = nullptr;
    widgets::Edit *card_lms_phone = nullptr;
    QPushButton *sms_send = nullptr;

private:
    notices::NoticeTicks ticks() const;
    notices::NoticeMode mode() const;
    void updateByteCount();

    DepositDesk &m_desk;
    db::Query m_qryRsv;
    bool m_isGolf = false;
};

} // namespace payment
