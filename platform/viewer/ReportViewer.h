#pragma once

#include <QBuffer>
#include <QPointer>
#include <QUrl>
#include <QWidget>

class QLabel;
class QNetworkAccessManager;
class QNetworkReply;
class QPdfDocument;
class QPdfView;
class QPushButton;

namespace viewer
{

// Shows a report rendered by the report server. OpenReport requests the
// address with HTTP GET and hands the parameter string over as the query
// item "params" (percent-encoded whole, so "[", "]", blanks and "&" arrive
// as written); the server answers with a PDF. A missing report or an
// unreachable server is reported in the viewer's own message line, never
// in a box: the screens around it add no message of their own.
class ReportViewer : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int ZoomRatio READ ZoomRatio WRITE setZoomRatio)
    Q_PROPERTY(int AutoAdjust READ AutoAdjust WRITE setAutoAdjust)
public:
    enum class Status { Empty, Loading, Ready, Failed };
    Q_ENUM(Status)

    // AutoAdjust values: the zoom ratio as set, the page width, the whole page.
    static constexpr int AdjustNone = 0;
    static constexpr int AdjustWidth = 1;
    static constexpr int AdjustPage = 2;

    // The query item that carries the parameter string.
    static inline const QString ParamsItem = QStringLiteral("params");

    explicit ReportViewer(QWidget *parent = nullptr);
    ~ReportViewer() override;

    // Loads the report at the address with the parameter string and shows it;
    // a request still under way is dropped. Returns at once.
    void OpenReport(const QString &address, const QString &params);
    // While no report was asked for: says in the message line, as a failed
    // report does, when the report server at the address cannot be reached,
    // so a screen whose report waits for its conditions is not left blank.
    // Only connects: the server sees no request.
    void checkServer(const QString &address);
    // The "Main.ini" [REPORT] key the screen read the server's address from,
    // named when the server does not answer ("SERVER" unless set).
    void setServerSetting(const QString &key) { m_serverSetting = key; }
    // Prints the shown report through the report printer; false when none is shown
    // or nothing was printed.
    bool PrintReport();

    int ZoomRatio() const { return m_zoomRatio; }
    void setZoomRatio(int percent);
    int AutoAdjust() const { return m_autoAdjust; }
    void setAutoAdjust(int mode);

    Status status() const { return m_status; }
    // The text of the message line (empty when a report is shown).
    QString message() const;
    QString address() const { return m_address; }
    QString params() const { return m_params; }
    int pageCount() const;
    QPdfDocument *document() const { return m_document; }

    // The request OpenReport sends for an address and parameter string.
    static QUrl requestUrl(const QString &address, const QString &params);

signals:
    // The viewer's own print button was pressed (the report is printed after it).
    void PrintClick();
    void reportOpened();
    void reportFailed(const QString &message);

private:
    void replyFinished(QNetworkReply *reply);
    void documentStatusChanged();
    void fail(const QString &message);
    void applyZoom();
    void updateInfo();
    void printClicked();
    void zoomBy(int step);

    QNetworkAccessManager *m_network;
    QPointer<QNetworkReply> m_reply;
    QPdfDocument *m_document;
    QBuffer m_data;
    QPdfView *m_view;
    QLabel *m_message;
    QLabel *m_info;
    QPushButton *m_print;
    QString m_address, m_params;
    QString m_serverSetting = QStringLiteral("SERVER");
    Status m_status = Status::Empty;
    int m_zoomRatio = 100;
    int m_autoAdjust = AdjustNone;
};

} // namespace viewer
