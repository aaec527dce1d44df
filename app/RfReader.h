#pragma once

#include <QObject>
#include <QString>

class QSerialPort;

// The RF card reader on a serial line: 19200 baud, 8 data bits, no parity,
// 1 stop bit, no flow control. Every receive event hands over what arrived in
// it; nothing is collected across events.
class RfReader : public QObject
{
    Q_OBJECT
public:
    explicit RfReader(QObject *parent = nullptr);
    ~RfReader() override;

    // How the configured PORT value names a device on this platform:
    //   empty, "0" or a negative number  -> no reader (empty result);
    //   a number n > 0, or "COMn"        -> "/dev/ttyS" + (n - 1): COM1 is the first port;
    //   anything else                    -> that device name as written ("/dev/pts/4", "ttyUSB0").
    static QString deviceName(const QString &configured);
    // The port as the error box names it: "COMn" for a number, else the device.
    static QString displayName(const QString &configured);

    // False when the port cannot be opened (missing or busy).
    bool open(const QString &device);
    void close();
    bool isOpen() const;

signals:
    void received(const QByteArray &data);

private:
    QSerialPort *m_port;
};
