/*
 * Draws a picture of every registered screen and gallery popup so their look can be reviewed
 * together. renderGallery creates the target directory, then renderScreensInMainWindow opens each
 * screen that has a factory in a tab of one main window. For each it saves the window's grab and
 * any extra page pictures from ScreenViews, prints layout misfits, and closes the tab. Each popup
 * from the list that registerAllGalleryPopups fills is then built, seeded with its search text,
 * shown, settled, searched when still empty, widened and grabbed. Failures are reported through
 * ShowErrorBox and the next picture goes on.
 */
#include "app/Gallery.h"

#include "app/C0Main.h"
#include "app/Registry.h"
#include "app/ScreenFit.h"
#include "common/Formats.h"
#include "common/Messages.h"
#include "common/Utils.h"
#include "framework/lookups/CAH006.h"
#include "framework/lookups/CAH009.h"
#include "framework/lookups/CAH010.h"
#include "framework/lookups/CAH011.h"
#include "framework/lookups/CAH012.h"
#include "framework/lookups/CAH013.h"
#include "framework/lookups/CAH017.h"
#include "framework/lookups/CAH032.h"
#include "framework/lookups/CZH002.h"
#include "framework/lookups/CZH003.h"
#include "framework/popups/CZH001.h"
#include "lottery/CFH001.h"
#include "lottery/CFH002.h"
#include "lottery/CFH003.h"
#include "lottery/CFH004.h"
#include "lottery/CFH005.h"
#include "payment/CAH001.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/widgets/Grid.h"
#include "setup/calendars/CXH002.h"
#include "setup/calendars/CXH003.h"
#include "setup/calendars/CXH004.h"
#include "setup/calendars/CXH005.h"
#include "setup/rates/CXH080.h"
#include "setup/rates/CXH090.h"
#include "weekend/CCH001.h"
#include "weekend/CCH002.h"
#include "weekend/CCH003.h"
#include "weekend/CCH004.h"
#include "weekend/CCH005.h"
#include "weekend/CCH007.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QEventLoop>
#include <QHeaderView>
#include <QPixmap>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>

#include <iostream>

#include <algorithm>
#include <memory>

namespace
{

std::vector<GalleryPopup> &popups()
{
    // A function-local static is created on first use, whatever the order of static
    // initialisation; renderGallery sees every registration made before it runs.
    static std::vector<GalleryPopup> list;
    return list;
}

// Lets queued work (a search posted on show, layouts, paints) run.
void settle(int ms = 150)
{
    // A local event loop runs for `ms` milliseconds (150 by default), processing timers, posted
    // events and paints, and quits when the single-shot fires.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The main window as a clerk's display shows it.
constexpr QSize WindowSize(1600, 1000);

// The widest a popup's picture grows to show every column.
constexpr int MaxPictureWidth = 2400;

void widenToShowEveryColumn(QWidget *w)
{
    // For each visible grid, the width it needs is the header length plus the row header width,
    // two frames and the vertical scroll bar when shown; missing keeps the largest shortfall.
    // Example: 1300 + 30 + 2·1 + 0 = 1332 for a grid 1200 wide gives 132, so the widget grows by
    // 132 pixels.
    int missing = 0;
    for (const widgets::Grid *grid : w->findChildren<widgets::Grid *>()) {
        if (!grid->isVisible()) continue;
        const int needed = grid->horizontalHeader()->length() + grid->verticalHeader()->width() +
                           2 * grid->frameWidth() +
                           (grid->verticalScrollBar()->isVisible() ? grid->verticalScrollBar()->width() : 0);
        missing = std::max(missing, needed - grid->width());
    }
    if (missing <= 0) return;
    // The width is capped at MaxPictureWidth: 2300 wide and 200 missing gives 2400, not 2500.
    // settle(50) lets the layout follow the resize before the grab.
    w->resize(std::min(w->width() + missing, MaxPictureWidth), w->height());
    settle(50);
}

// Further pictures of a screen: a page the screen does not open on.
struct ScreenView {
    QString id;
    QString suffix;
    QString tabs; // the tab control and the page to show on it
    QString page;
};

// Each entry adds one further picture, "<id><suffix>.png", taken after the screen's default
// picture.
const ScreenView ScreenViews[] = {
    // The entry screen's golf page opens on its tee sheet.
    {QStringLiteral("CAI010"), QStringLiteral("-golf"), QStringLiteral("pgcMain"), QStringLiteral("tstGolf")},
};

template <class T> QWidget *make()
{
    // This is the create function for popups that need no field set before they show.
    return new T;
}

// The deposit popup as the entry opens it, in the entry's size, on the first
// hotel booking of the demo with a deposit paid by `payCode`.
QWidget *depositPopupOn(const QString &payCode)
{
    auto *w = new TfrmCAH001;
    // The fields come from the reservation with the lowest RSV_NO that has a payment row with this
    // pay code; with no match they keep the popup's own initial values.
    db::Query q(framework::screenDatabase(),
                QStringLiteral("SELECT C.RSV_NO, C.GUEST_NAME, C.CHECKIN_DATE, C.UPJANG_CODE FROM CA010MS C "
                               "WHERE EXISTS (SELECT 1 FROM CB010MS B WHERE B.RSV_NO = C.RSV_NO AND B.PAY_CODE = :PAY) "
                               "ORDER BY C.RSV_NO"));
    q.setParam(QStringLiteral("PAY"), payCode);
    q.open();
    if (!q.eof()) {
        w->RsvNo = q.asString(QStringLiteral("RSV_NO"));
        w->GuestName = q.asString(QStringLiteral("GUEST_NAME"));
        w->CheckInDate = q.asString(QStringLiteral("CHECKIN_DATE"));
        w->UpjangCode = q.asString(QStringLiteral("UPJANG_CODE"));
    }
    // The amount and the size are set whatever the query found.
    w->RsvAmt = 100000;
    w->resize(1100, 760);
    return w;
}

} // namespace

void registerGalleryPopup(const GalleryPopup &popup)
{
    auto &list = popups();
    // Names are unique: registering a name again replaces that entry in place and keeps its
    // position in the drawing order.
    const auto same =
        std::find_if(list.begin(), list.end(), [&](const GalleryPopup &p) { return p.name == popup.name; });
    if (same != list.end())
        *same = popup;
    else
        list.push_back(popup);
}

const std::vector<GalleryPopup> &galleryPopups()
{
    return popups();
}

void searchWhenEmpty(QWidget *w)
{
    // Only a screen whose grids hold no data is searched; one that filled at start is left as it
    // opened.
    if (gridRowsShown(w) > 0) return;
    // The SMS results screen names its search button after the result it reads.
    for (const char *name : {"bbtSearch", "bbSearch", "btn_rslt"}) {
        auto *search = w->findChild<QAbstractButton *>(QString::fromLatin1(name));
        if (search && search->isVisible() && search->isEnabled()) {
            search->click();
            settle();
            return;
        }
    }
}

namespace
{

// The blank row a screen leaves ready for typing when its search found
// nothing: inserted, holding nothing but its columns' defaults.
bool isBlankNewRow(const widgets::Grid &g, int row)
{
    // A row in any state other than Inserted counts as data; an inserted row counts once any cell
    // differs from its column's default text.
    if (g.rowState(row) != widgets::RowState::Inserted) return false;
    for (int c = 0; c < g.columnCount(); ++c)
        if (g.text(row, c) != g.column(c).defaultValue.toString()) return false;
    return true;
}

} // namespace

int gridRowsShown(QWidget *w)
{
    int rows = 0;
    for (const widgets::Grid *g : w->findChildren<widgets::Grid *>())
        for (int r = 0; r < g->rowCount(); ++r)
            rows += isBlankNewRow(*g, r) ? 0 : 1;
    return rows;
}

void registerAllGalleryPopups()
{
    // A surname many demo members share: the member popups show a full page.
    const QString member = QStringLiteral("김");
    // Popups with a member search edit get the surname before they show, so they open with rows.
    const QString wedMember = QStringLiteral("wedMember");
    registerGalleryPopup({QStringLiteral("TfrmCAH006"), make<TfrmCAH006>, wedMember, member});
    registerGalleryPopup({QStringLiteral("TfrmCAH009"), make<TfrmCAH009>, wedMember, member});
    registerGalleryPopup({QStringLiteral("TfrmCAH010"), make<TfrmCAH010>, {}, {}});
    registerGalleryPopup({QStringLiteral("TfrmCAH011"), make<TfrmCAH011>, {}, {}});
    registerGalleryPopup({QStringLiteral("TfrmCAH012"), make<TfrmCAH012>, {}, {}});
    registerGalleryPopup({QStringLiteral("TfrmCAH013"), make<TfrmCAH013>, {}, {}});
    registerGalleryPopup({QStringLiteral("TfrmCAH017"), make<TfrmCAH017>, {}, {}});
    registerGalleryPopup({QStringLiteral("TfrmCAH032"), make<TfrmCAH032>, {}, {}});
    // The sort list as a list screen fills it after two sorted titles.
    registerGalleryPopup({QStringLiteral("TfrmCZH001"), make<TfrmCZH001>, QStringLiteral("lblSort"),
                          QStringLiteral("예약일자 Asc ,고객명 Desc ")});
    // The code popup as SelectCode opens it: on a head, here the reservation statuses.
    registerGalleryPopup(
        {QStringLiteral("TfrmCZH002"), make<TfrmCZH002>, QStringLiteral("wedHead"), QStringLiteral("C0001")});
    registerGalleryPopup({QStringLiteral("TfrmCZH003"), make<TfrmCZH003>, {}, {}});
    registerGalleryPopup({QStringLiteral("TfrmCXH080"), make<TfrmCXH080>, {}, {}});
    registerGalleryPopup({QStringLiteral("TfrmCXH090"), make<TfrmCXH090>, {}, {}});
    registerGalleryPopup({QStringLiteral("TfrmCXH002"), make<TfrmCXH002>, {}, {}});
    registerGalleryPopup({QStringLiteral("TfrmCXH003"),
                          [] {
                              auto *w = new TfrmCXH003;
                              w->SelDate = GetToday();
                              // The calendar popup opens on today, with a range that ends 30 days
                              // later.
                              w->FromDate = w->SelDate;
                              w->ToDate = AddDaysToDate(w->SelDate, 30);
                              return static_cast<QWidget *>(w);
                          },
                          {},
                          {}});
    registerGalleryPopup({QStringLiteral("TfrmCXH004"),
                          [] {
                              auto *w = new TfrmCXH004;
                              w->UseDate = GetToday();
                              return static_cast<QWidget *>(w);
                          },
                          {},
                          {}});
    registerGalleryPopup({QStringLiteral("TfrmCXH005"), make<TfrmCXH005>, {}, {}});
    registerGalleryPopup({QStringLiteral("TfrmCFH001"), make<TfrmCFH001>, {}, {}});
    registerGalleryPopup({QStringLiteral("TfrmCFH002"), make<TfrmCFH002>, {}, {}});
    registerGalleryPopup({QStringLiteral("TfrmCFH003"), make<TfrmCFH003>, wedMember, member});
    registerGalleryPopup({QStringLiteral("TfrmCFH004"), make<TfrmCFH004>, {}, {}});
    registerGalleryPopup({QStringLiteral("TfrmCFH005"), make<TfrmCFH005>, {}, {}});
    registerGalleryPopup({QStringLiteral("TfrmCCH001"), make<TfrmCCH001>, {}, {}});
    registerGalleryPopup({QStringLiteral("TfrmCCH002"), make<TfrmCCH002>, {}, {}});
    registerGalleryPopup({QStringLiteral("TfrmCCH003"), make<TfrmCCH003>, {}, {}});
    registerGalleryPopup({QStringLiteral("TfrmCCH004"), make<TfrmCCH004>, {}, {}});
    registerGalleryPopup({QStringLiteral("TfrmCCH005"), make<TfrmCCH005>, {}, {}});
    registerGalleryPopup({QStringLiteral("TfrmCCH007"), make<TfrmCCH007>, {}, {}});
    // The deposit popup on a transfer and on a card approval (its card tab).
    registerGalleryPopup({QStringLiteral("TfrmCAH001"), [] { return depositPopupOn(QStringLiteral("115")); }, {}, {}});
    registerGalleryPopup(
        {QStringLiteral("TfrmCAH001-card"), [] { return depositPopupOn(QStringLiteral("120")); }, {}, {}});
}

QString renderWidget(QWidget *w, const QString &pngPath)
{
    // The order matters: showing runs the start-up, settling lets posted searches finish, the
    // search runs only when the grids are still empty, and widening comes last so the final
    // columns are measured.
    w->show();
    settle();
    searchWhenEmpty(w);
    widenToShowEveryColumn(w);
    // An empty return means the PNG was written.
    if (!w->grab().save(pngPath)) return QStringLiteral("cannot write ") + pngPath;
    return QString();
}

QStringList renderScreensInMainWindow(const QString &dir)
{
    QStringList written;
    TfrmC0Main window;
    window.ProgramCount = -1;
    window.move(0, 0);
    window.resize(WindowSize);
    window.show();
    screenfit::settle(&window);
    auto save = [&](const QString &name) {
        screenfit::settle(&window);
        const QString path = QDir(dir).filePath(name + QStringLiteral(".png"));
        // A picture that cannot be written is reported and left out of `written`, and drawing goes
        // on.
        if (window.grab().save(path))
            written << name;
        else
            ShowErrorBox(name + QStringLiteral(": cannot write ") + path);
    };
    for (const QString &id : registeredProgramIds()) {
        // Ids without a factory are passed over without a message.
        if (!hasScreen(id)) continue;
        try {
            // A screen that does not open is reported and the next id is tried.
            if (!window.OpenProgram(id, id)) {
                ShowErrorBox(id + QStringLiteral(": the screen did not open"));
                continue;
            }
            // The screen just opened is taken to be the current tab's.
            const int tab = window.pgcTabs->currentIndex();
            QWidget *screen = window.tabScreen(tab);
            screenfit::settle(&window);
            searchWhenEmpty(screen);
            save(id);
            // What does not fit its tab is named beside the picture.
            for (const QString &fault : screenfit::misfits(screen, window.pgcTabs->widget(tab)))
                std::cout << id.toStdString() << ": " << fault.toStdString() << std::endl;
            for (const ScreenView &view : ScreenViews) {
                if (view.id != id) continue;
                // A view whose tab control or page is absent gives no picture and no message.
                auto *tabs = screen->findChild<QTabWidget *>(view.tabs);
                QWidget *page = screen->findChild<QWidget *>(view.page);
                if (!tabs || !page) continue;
                tabs->setCurrentWidget(page);
                save(id + view.suffix);
            }
        } catch (const db::DbError &e) {
            ShowErrorBox(id + QStringLiteral(": ") + e.text());
        } catch (const std::exception &e) {
            ShowErrorBox(id + QStringLiteral(": ") + QString::fromUtf8(e.what()));
        }
        // Closing the tab and delivering DeferredDelete events at once destroys the screen before
        // the next one opens.
        window.closeProgramTab(id);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return written;
}

QStringList renderGallery(const QString &dir)
{
    // mkpath also creates missing parent directories and succeeds when the directory exists
    // already.
    QDir().mkpath(dir);
    QStringList written = renderScreensInMainWindow(dir);
    auto render = [&](const QString &name, const std::function<QWidget *()> &create,
                      const std::function<void(QWidget *)> &seed) {
        try {
            // unique_ptr deletes the popup after its picture on every path, a throw included; a
            // factory returning null is skipped.
            std::unique_ptr<QWidget> w(create());
            if (!w) return;
            seed(w.get());
            const QString error = renderWidget(w.get(), QDir(dir).filePath(name + QStringLiteral(".png")));
            if (error.isEmpty())
                written << name;
            else
                ShowErrorBox(name + QStringLiteral(": ") + error);
        } catch (const db::DbError &e) {
            ShowErrorBox(name + QStringLiteral(": ") + e.text());
        } catch (const std::exception &e) {
            ShowErrorBox(name + QStringLiteral(": ") + QString::fromUtf8(e.what()));
        }
    };
    for (const GalleryPopup &p : galleryPopups())
        render(p.name, p.create, [&p](QWidget *w) {
            // The text is set through the "text" property by name, so it works for an edit or a
            // label alike; a control that is not found is ignored.
            if (p.searchControl.isEmpty()) return;
            if (auto *control = w->findChild<QWidget *>(p.searchControl)) control->setProperty("text", p.searchText);
        });
    return written;
}
