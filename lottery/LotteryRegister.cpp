#include "common/Messages.h"
#include "framework/lookups/Lookups.h"
#include "lottery/CFH001.h"
#include "lottery/CFH002.h"
#include "lottery/CFH003.h"
#include "lottery/CFI010.h"
#include "lottery/CFI020.h"
#include "lottery/CFI030.h"
#include "lottery/CFI032.h"
#include "lottery/CFI040.h"
#include "lottery/CFI041.h"
#include "lottery/CFI050.h"
#include "lottery/CFI051.h"
#include "lottery/CFI060.h"
#include "lottery/Register.h"
#include "platform/widgets/Edits.h"

using namespace Qt::StringLiterals;

namespace lottery
{
namespace
{

// The common lookups open these popups by class name: a runner seeds the
// popup's search field (and the applicant popup's round), shows it and
// hands back its public result fields by their names.
template <class Popup>
lookups::PopupRunner runner(std::function<void(Popup &, const lookups::Fields &)> seed,
                            std::function<void(const Popup &, lookups::Fields &)> results)
{
    return [seed, results](const lookups::Fields &fields, lookups::Fields &out) {
        Popup popup;
        seed(popup, fields);
        ExecModal(popup);
        results(popup, out);
    };
}

void registerPopups()
{
    lookups::registerPopup(QStringLiteral("TfrmCFH001"), runner<TfrmCFH001>(
                                                             [](TfrmCFH001 &p, const lookups::Fields &f) {
                                                                 p.wedLotCnt->setText(f.value(u"wedLotCnt"_s));
                                                             },
                                                             [](const TfrmCFH001 &p, lookups::Fields &r) {
                                                                 r = {{u"LotCnt"_s, p.LotCnt},
                                                                      {u"LotCntName"_s, p.LotCntName},
                                                                      {u"StatusCode"_s, p.StatusCode},
                                                                      {u"StatusCodeName"_s, p.StatusCodeName},
                                                                      {u"AcceptDateFrom"_s, p.AcceptDateFrom},
                                                                      {u"AcceptDateTo"_s, p.AcceptDateTo},
                                                                      {u"CheckDateFrom"_s, p.CheckDateFrom},
                                                                      {u"CheckDateTo"_s, p.CheckDateTo},
                                                                      {u"LimitNights"_s, p.LimitNights},
                                                                      {u"WishCnt"_s, p.WishCnt},
                                                                      {u"PublishDate"_s, p.PublishDate},
                                                                      {u"SameCode1"_s, p.SameCode1},
                                                                      {u"SameCodeName1"_s, p.SameCodeName1},
                                                                      {u"SameCode2"_s, p.SameCode2},
                                                                      {u"SameCodeName2"_s, p.SameCodeName2},
                                                                      {u"SameCode3"_s, p.SameCode3},
                                                                      {u"SameCodeName3"_s, p.SameCodeName3}};
                                                             }));
    lookups::registerPopup(
        QStringLiteral("TfrmCFH002"),
        runner<TfrmCFH002>(
            [](TfrmCFH002 &p, const lookups::Fields &f) {
                p.LotCnt = f.value(u"LotCnt"_s);
                p.wedAcceptNo->setText(f.value(u"wedAcceptNo"_s));
            },
            [](const TfrmCFH002 &p, lookups::Fields &r) {
                r = {{u"AcceptNo"_s, p.AcceptNo}, {u"AcceptName"_s, p.AcceptName}, {u"MemberNo"_s, p.MemberNo}};
            }));
    lookups::registerPopup(QStringLiteral("TfrmCFH003"), runner<TfrmCFH003>(
                                                             [](TfrmCFH003 &p, const lookups::Fields &f) {
                                                                 p.wedMember->setText(f.value(u"wedMember"_s));
                                                             },
                                                             [](const TfrmCFH003 &p, lookups::Fields &r) {
                                                                 r = {{u"MemberNo"_s, p.MemberNo},
                                                                      {u"MemberName"_s, p.MemberName},
                                                                      {u"IdNo"_s, p.IdNo},
                                                                      {u"MainMemberNo"_s, p.MainMemberNo},
                                                                      {u"GuestTelNo"_s, p.GuestTelNo},
                                                                      {u"FaxNo"_s, p.FaxNo},
                                                                      {u"MobileNo"_s, p.MobileNo},
                                                                      {u"EMail"_s, p.EMail},
                                                                      {u"ZipCode"_s, p.ZipCode},
                                                                      {u"Address1"_s, p.Address1},
                                                                      {u"Address2"_s, p.Address2},
                                                                      {u"MemberInfo"_s, p.MemberInfo},
                                                                      {u"CommodityType"_s, p.CommodityType},
                                                                      {u"AccountCode"_s, p.AccountCode}};
                                                             }));
}

} // namespace

void registerLotteryScreens(const AddScreen &add)
{
    registerPopups();
    add(QStringLiteral("CFI010"), [] { return new TfrmCFI010; });
    add(QStringLiteral("CFI020"), [] { return new TfrmCFI020; });
    add(QStringLiteral("CFI030"), [] { return new TfrmCFI030; });
    add(QStringLiteral("CFI032"), [] { return new TfrmCFI032; });
    add(QStringLiteral("CFI040"), [] { return new TfrmCFI040; });
    add(QStringLiteral("CFI041"), [] { return new TfrmCFI041; });
    add(QStringLiteral("CFI050"), [] { return new TfrmCFI050; });
    add(QStringLiteral("CFI051"), [] { return new TfrmCFI051; });
    add(QStringLiteral("CFI060"), [] { return new TfrmCFI060; });
}

void registerLotteryHiddenForms(const AddScreen &add)
{
    add(QStringLiteral("TfrmCFI050"), [] { return new TfrmCFI050; });
    add(QStringLiteral("TfrmCFI040"), [] { return new TfrmCFI040; });
}

} // namespace lottery
