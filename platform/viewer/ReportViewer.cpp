/*
 * A widget that fetches a report as a PDF over HTTP and shows it in a QPdfView with print and zoom
 * buttons. OpenReport sends a GET. replyFinished checks the answer and loads its bytes into
 * m_document through the m_data buffer. documentStatusChanged then moves m_status from Loading to
 * Ready, or through fail to Failed, emitting reportOpened or reportFailed. m_reply names the
 * request whose answer counts; replies it no longer names are ignored. checkServer probes the host
 * over TCP while nothing has been asked for, so an unreachable server is reported early.
 */
#include "platform/viewer/ReportViewer.h"

#include "platform/viewer/ReportPrinter.h"

#include <QDebug>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPdfDocument>
#include <QPdfView>
#include <QPushButton>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace viewer
{

namespace
{

constexpr int TransferTimeoutMs = 30000;
constexpr int MinZoom = 10;
constexpr int MaxZoom = 400;

QString reportName(const QString &address)
{
    return QUrl(address).path();
}

// The clerk reads Korean only; the network's own (English) reason goes to the log.
QString unreachableText(const QString &address, const QString &error, const QString &setting)
{
    // Strips the path so only the scheme, host and port are shown.
    const QString server = QUrl(address).adjusted(QUrl::RemovePath).toString();
    qWarning().noquote() << "report server" << server << "unreachable:" << error;
    return QStringLiteral("리포트 서버(%1)가 응답하지 않습니다.\n"
                          "리포트 서버가 실행 중인지, Main.ini의 [REPORT] %2에 적힌 주소가 맞는지 확인하십시오.")
        .arg(server, setting);
}

} // namespace

ReportViewer::ReportViewer(QWidget *parent)
    : QWidget(parent), m_network(new QNetworkAccessManager(this)), m_document(new QPdfDocument(this)),
      m_view(new QPdfView(this)), m_message(new QLabel(this)), m_info(new QLabel(this)),
      m_print(new QPushButton(QStringLiteral("인쇄"), this))
{
    auto *zoomOut = new QPushButton(QStringLiteral("-"), this);
    auto *zoomIn = new QPushButton(QStringLiteral("+"), this);
    m_print->setObjectName(QStringLiteral("btnPrint"));
    zoomOut->setObjectName(QStringLiteral("btnZoomOut"));
    zoomIn->setObjectName(QStringLiteral("btnZoomIn"));
    m_info->setObjectName(QStringLiteral("lblInfo"));
    m_message->setObjectName(QStringLiteral("lblMessage"));
    m_view->setObjectName(QStringLiteral("pdfView"));
    // Without focus the buttons leave the keyboard with the page view.
    for (QPushButton *button : {m_print, zoomOut, zoomIn})
        button->setFocusPolicy(Qt::NoFocus);
    zoomOut->setFixedWidth(28);
    zoomIn->setFixedWidth(28);

    auto *tools = new QHBoxLayout;
    tools->setContentsMargins(4, 2, 4, 2);
    tools->addWidget(m_print);
    tools->addSpacing(12);
    tools->addWidget(zoomOut);
    tools->addWidget(zoomIn);
    tools->addWidget(m_info);
    tools->addStretch();

    m_message->setWordWrap(true);
    m_message->setAlignment(Qt::AlignCenter);
    QPalette red = m_message->palette();
    red.setColor(QPalette::WindowText, QColor(0xB0, 0x00, 0x00));
    m_message->setPalette(red);
    m_message->setMargin(8);
    m_message->hide();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(tools);
    layout->addWidget(m_message);
    layout->addWidget(m_view, 1);

    // The keyboard given to the viewer goes to its pages, which it scrolls.
    setFocusProxy(m_view);
    m_view->setPageMode(QPdfView::PageMode::MultiPage);
    m_view->setDocument(m_document);
    // Runs before any report is loaded, so the print button starts disabled.
    applyZoom();
    updateInfo();

    connect(m_print, &QPushButton::clicked, this, &ReportViewer::printClicked);
    connect(zoomOut, &QPushButton::clicked, this, [this] { zoomBy(-10); });
    connect(zoomIn, &QPushButton::clicked, this, [this] { zoomBy(10); });
    connect(m_network, &QNetworkAccessManager::finished, this, &ReportViewer::replyFinished);
    connect(m_document, &QPdfDocument::statusChanged, this, &ReportViewer::documentStatusChanged);
}

ReportViewer::~ReportViewer()
{
    // Dropped first, so that its abort does not report a failure from a viewer being destroyed.
    if (QNetworkReply *reply = m_reply) {
        m_reply = nullptr;
        reply->abort();
    }
    // The document reads from m_data: let it go first.
    m_view->setDocument(nullptr);
    m_document->close();
}

// Example: params "a=1&b=2" are sent as "a%3D1%26b%3D2". StrictMode keeps setQuery from re-reading
// the already encoded text.
QUrl ReportViewer::requestUrl(const QString &address, const QString &params)
{
    QUrl url(address);
    // Encode every reserved character ourselves: a server that reads "+" as a
    // blank or splits at "&" would otherwise see other parameters.
    url.setQuery(ParamsItem + QLatin1Char('=') + QString::fromLatin1(QUrl::toPercentEncoding(params)),
                 QUrl::StrictMode);
    return url;
}

void ReportViewer::OpenReport(const QString &address, const QString &params)
{
    if (m_reply) {
        // A late answer to an earlier request must not replace this one.
        QNetworkReply *old = m_reply;
        m_reply = nullptr;
        old->abort();
    }
    m_address = address;
    m_params = params;
    // The old pages and bytes are dropped before asking again, so nothing stale is shown while
    // loading.
    m_document->close();
    m_data.close();
    m_data.setData(QByteArray());
    m_status = Status::Loading;
    m_message->setText(QStringLiteral("리포트를 불러오는 중입니다."));
    m_message->show();
    updateInfo();

    QNetworkRequest request(requestUrl(address, params));
    // A transfer stalled this long is aborted and arrives in replyFinished as an error.
    request.setTransferTimeout(TransferTimeoutMs);
    request.setRawHeader("Accept", "application/pdf");
    m_reply = m_network->get(request);
}

void ReportViewer::checkServer(const QString &address)
{
    const QUrl url(address);
    // Probes only while no report has been asked for. Addresses without a valid host are skipped.
    if (m_status != Status::Empty || !url.isValid() || url.host().isEmpty()) return;
    auto *socket = new QTcpSocket(this);
    // The timer is owned by the socket, so once a successful connection deletes the socket, the
    // timeout never fires.
    auto *timer = new QTimer(socket);
    timer->setSingleShot(true);
    auto unreachable = [this, socket, address](const QString &error) {
        socket->abort();
        socket->deleteLater();
        if (m_status != Status::Empty) return; // a report was asked for meanwhile: it speaks for itself
        m_message->setText(unreachableText(address, error, m_serverSetting));
        m_message->show();
    };
    connect(socket, &QTcpSocket::connected, socket, [socket] {
        socket->disconnectFromHost();
        socket->deleteLater();
    });
    connect(socket, &QTcpSocket::errorOccurred, this, [socket, unreachable] { unreachable(socket->errorString()); });
    connect(timer, &QTimer::timeout, this, [unreachable] { unreachable(QStringLiteral("Connection timed out")); });
    timer->start(TransferTimeoutMs);
    // Uses the URL's own port, or 443 for https and 80 otherwise.
    socket->connectToHost(url.host(), quint16(url.port(url.scheme() == QLatin1String("https") ? 443 : 80)));
}

void ReportViewer::replyFinished(QNetworkReply *reply)
{
    // Every reply is freed, including dropped ones.
    reply->deleteLater();
    if (reply != m_reply) return; // dropped by a newer request
    m_reply = nullptr;

    const QVariant httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QString name = reportName(m_address);
    // No HTTP status means the server never answered, for example a refused connection, a timeout
    // or an unknown host.
    if (!httpStatus.isValid()) {
        fail(unreachableText(m_address, reply->errorString(), m_serverSetting));
        return;
    }
    const int code = httpStatus.toInt();
    if (code == 404) {
        fail(QStringLiteral("리포트를 찾을 수 없습니다.\n") + name);
        return;
    }
    if (code != 200) {
        fail(QStringLiteral("리포트를 열지 못했습니다. (HTTP %1)\n").arg(code) + name);
        return;
    }
    const QByteArray body = reply->readAll();
    // Checks the body's start for the PDF signature before handing it to the document.
    if (!body.startsWith("%PDF")) {
        fail(QStringLiteral("리포트 서버의 응답이 PDF 문서가 아닙니다.\n") + name);
        return;
    }
    // m_data must outlive the document's reading, which is why the destructor detaches the
    // document first.
    m_data.setData(body);
    m_data.open(QIODevice::ReadOnly);
    m_document->load(&m_data);
    documentStatusChanged(); // a buffer may load at once, without a signal
}

void ReportViewer::documentStatusChanged()
{
    // Ignores changes while not loading or while a newer request is still pending.
    if (m_status != Status::Loading || m_reply) return;
    switch (m_document->status()) {
    case QPdfDocument::Status::Ready:
        m_status = Status::Ready;
        m_message->clear();
        m_message->hide();
        applyZoom();
        updateInfo();
        emit reportOpened();
        break;
    case QPdfDocument::Status::Error:
        fail(QStringLiteral("리포트 문서를 읽지 못했습니다.\n") + reportName(m_address));
        break;
    default:
        break;
    }
}

// Closing the document makes pageCount 0, and updateInfo then disables printing.
void ReportViewer::fail(const QString &message)
{
    m_document->close();
    m_status = Status::Failed;
    m_message->setText(message);
    m_message->show();
    updateInfo();
    emit reportFailed(message);
}

QString ReportViewer::message() const
{
    // A hidden label counts as no message, even if it still holds text.
    return m_message->isHidden() ? QString() : m_message->text();
}

int ReportViewer::pageCount() const
{
    return m_status == Status::Ready ? m_document->pageCount() : 0;
}

bool ReportViewer::PrintReport()
{
    if (m_status != Status::Ready) return false;
    // The job title is the report's base name: "/reports/a.pdf" gives "a".
    return reportPrinter().print(*m_document, QFileInfo(reportName(m_address)).completeBaseName());
}

void ReportViewer::printClicked()
{
    // The signal goes out before printing, even when there is nothing to print.
    emit PrintClick();
    PrintReport();
}

void ReportViewer::setZoomRatio(int percent)
{
    // Example: 5 becomes 10, and 500 becomes 400.
    m_zoomRatio = qBound(MinZoom, percent, MaxZoom);
    applyZoom();
    updateInfo();
}

void ReportViewer::setAutoAdjust(int mode)
{
    m_autoAdjust = mode;
    applyZoom();
    updateInfo();
}

void ReportViewer::zoomBy(int step)
{
    // The zoom buttons leave auto-fit. From fit-to-width with m_zoomRatio 100, "+" gives a custom
    // 110%.
    m_autoAdjust = AdjustNone;
    setZoomRatio(m_zoomRatio + step);
}

void ReportViewer::applyZoom()
{
    switch (m_autoAdjust) {
    case AdjustWidth:
        m_view->setZoomMode(QPdfView::ZoomMode::FitToWidth);
        break;
    case AdjustPage:
        m_view->setZoomMode(QPdfView::ZoomMode::FitInView);
        break;
    default:
        m_view->setZoomMode(QPdfView::ZoomMode::Custom);
        m_view->setZoomFactor(m_zoomRatio / 100.0);
        break;
    }
}

void ReportViewer::updateInfo()
{
    // The percentage is shown only in manual zoom, and the page count only when a report is ready.
    const QString zoom = m_autoAdjust == AdjustNone ? QStringLiteral("%1%").arg(m_zoomRatio) : QString();
    const int pages = pageCount();
    m_info->setText(pages > 0 ? QStringLiteral("%1  %2 쪽").arg(zoom).arg(pages) : zoom);
    m_print->setEnabled(m_status == Status::Ready);
}

} // namespace viewer
