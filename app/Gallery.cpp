#include "app/Gallery.h"

#include "app/Registry.h"
#include "common/Messages.h"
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
#include "golf/CCH001.h"
#include "golf/CCH002.h"
#include "golf/CCH003.h"
#include "golf/CCH004.h"
#include "golf/CCH005.h"
#include "golf/CCH007.h"
#include "platform/db/DbError.h"
#include "platform/widgets/Grid.h"

#include <QAbstractButton>
#include <QDir>
#include <QEventLoop>
#include <QHeaderView>
#include <QLineEdit>
#include <QPixmap>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace
{

std::vector<GalleryPopup> &popups()
{
    static std::vector<GalleryPopup> list;
    return list;
}

// Lets queued work (a search posted on show, layouts, paints) run.
void settle(int ms = 150)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// A screen's page in a maximised main window.
constexpr QSize ScreenSize(1280, 800);

// The widest the picture grows to show every column.
constexpr int MaxPictureWidth = 2400;

void widenToShowEveryColumn(QWidget *w)
{
    int missing = 0;
    for (const widgets::Grid *grid : w->findChildren<widgets::Grid *>()) {
        if (!grid->isVisible()) continue;
        const int needed = grid->horizontalHeader()->length() + grid->verticalHeader()->width() +
                           2 * grid->frameWidth() +
                           (grid->verticalScrollBar()->isVisible() ? grid->verticalScrollBar()->width() : 0);
        missing = std::max(missing, needed - grid->width());
    }
    if (missing <= 0) return;
    w->resize(std::min(w->width() + missing, MaxPictureWidth), w->height());
    settle(50);
}

template <class T> QWidget *make()
{
    return new T;
}

} // namespace

void registerGalleryPopup(const GalleryPopup &popup)
{
    auto &list = popups();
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

void registerAllGalleryPopups()
{
    // A surname many demo members share: the member popups show a full page.
    const QString member = QStringLiteral("김");
    const QString wedMember = QStringLiteral("wedMember");
    registerGalleryPopup({QStringLiteral("TfrmCAH006"), make<TfrmCAH006>, wedMember, member});
    registerGalleryPopup({QStringLiteral("TfrmCAH009"), make<TfrmCAH009>, wedMember, member});
    registerGalleryPopup({QStringLiteral("TfrmCAH010"), make<TfrmCAH010>, {}, {}});
    registerGalleryPopup({QStringLiteral("TfrmCAH011"), make<TfrmCAH011>, {}, {}});
    registerGalleryPopup({QStringLiteral("TfrmCAH012"), make<TfrmCAH012>, {}, {}});
    registerGalleryPopup({QStringLiteral("TfrmCAH013"), make<TfrmCAH013>, {}, {}});
    registerGalleryPopup({QStringLiteral("TfrmCAH017"), make<TfrmCAH017>, {}, {}});
    registerGalleryPopup({QStringLiteral("TfrmCAH032"), make<TfrmCAH032>, {}, {}});
    registerGalleryPopup({QStringLiteral("TfrmCZH001"), make<TfrmCZH001>, {}, {}});
    registerGalleryPopup({QStringLiteral("TfrmCZH002"), make<TfrmCZH002>, {}, {}});
    registerGalleryPopup({QStringLiteral("TfrmCZH003"), make<TfrmCZH003>, {}, {}});
    registerGalleryPopup({QStringLiteral("TfrmCCH001"), make<TfrmCCH001>, {}, {}});
    registerGalleryPopup({QStringLiteral("TfrmCCH002"), make<TfrmCCH002>, {}, {}});
    registerGalleryPopup({QStringLiteral("TfrmCCH003"), make<TfrmCCH003>, {}, {}});
    registerGalleryPopup({QStringLiteral("TfrmCCH004"), make<TfrmCCH004>, {}, {}});
    registerGalleryPopup({QStringLiteral("TfrmCCH005"), make<TfrmCCH005>, {}, {}});
    registerGalleryPopup({QStringLiteral("TfrmCCH007"), make<TfrmCCH007>, {}, {}});
}

QString renderWidget(QWidget *w, const QString &pngPath)
{
    w->show();
    settle();
    const auto grids = w->findChildren<widgets::Grid *>();
    const bool searched =
        std::any_of(grids.begin(), grids.end(), [](const widgets::Grid *g) { return g->rowCount() > 0; });
    auto *search = w->findChild<QAbstractButton *>(QStringLiteral("bbtSearch"));
    if (!searched && search && search->isVisible() && search->isEnabled()) {
        search->click();
        settle();
    }
    widenToShowEveryColumn(w);
    if (!w->grab().save(pngPath)) return QStringLiteral("cannot write ") + pngPath;
    return QString();
}

QStringList renderGallery(const QString &dir)
{
    QDir().mkpath(dir);
    QStringList written;
    auto render = [&](const QString &name, const std::function<QWidget *()> &create,
                      const std::function<void(QWidget *)> &seed) {
        try {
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
    for (const QString &id : registeredProgramIds())
        if (hasScreen(id))
            render(
                id, [id] { return createScreen(id); }, [](QWidget *w) { w->resize(ScreenSize); });
    for (const GalleryPopup &p : galleryPopups())
        render(p.name, p.create, [&p](QWidget *w) {
            if (p.searchControl.isEmpty()) return;
            if (auto *edit = w->findChild<QLineEdit *>(p.searchControl)) edit->setText(p.searchText);
        });
    return written;
}
