/*
 * Turns a configured PORT value into a device name and a display name, and wraps one serial port
 * whose incoming bytes are re-emitted as received. open closes any earlier connection and applies
 * the line settings before opening; close acts only on an open port and also runs from the
 * destructor.
 */
#include "app/RfReader.h"

#include <QRegularExpression>
#include <QSerialPort>

namespace
{

// The COM number of a configured value, 0 when it is not a number.
int comNumber(const QString &configured)
{
    // An optional COM prefix in any case and surrounding spaces are accepted: " com3 " gives 3,
    // "COM-1" gives -1, and "ttyUSB0" gives 0.
    static const QRegularExpression pattern(QStringLiteral("^\\s*(?:COM)?(-?\\d+)\\s*$"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = pattern.match(configured);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

bool isNumeric(const QString &configured)
{
    static const QRegularExpression pattern(QStringLiteral("^\\s*(?:COM)?-?\\d+\\s*$"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern.match(configured).hasMatch();
}

} // namespace

RfReader::RfReader(QObject *parent) : QObject(parent), m_port(new QSerialPort(this))
{
    m_port->setObjectName(QStringLiteral("comRF15693"));
    // readAll drains the port's buffer, so each signal carries only the bytes that arrived since
    // the previous one.
    connect(m_port, &QSerialPort::readyRead, this, [this] { emit received(m_port->readAll()); });
}

RfReader::~RfReader()
{
    close();
}

QString RfReader::deviceName(const QString &configured)
{
    QString text = configured.trimmed();
    if (text.isEmpty()) return QString();
    if (isNumeric(text)) {
        const int n = comNumber(text);
        // COM numbers start at 1 and ttyS numbers at 0, so "COM3" and "3" both become /dev/ttyS2.
        return n > 0 ? QStringLiteral("/dev/ttyS%1").arg(n - 1) : QString();
    }
    return text;
}

QString RfReader::displayName(const QString &configured)
{
    const QString text = configured.trimmed();
    return isNumeric(text) ? QStringLiteral("COM%1").arg(comNumber(text)) : text;
}

bool RfReader::open(const QString &device)
{
    // Closing first lets open be called again for another device, since QSerialPort will not open
    // a port that is already open.
    close();
    m_port->setPortName(device);
    m_port->setBaudRate(QSerialPort::Baud19200);
    m_port->setDataBits(QSerialPort::Data8);
    m_port->setParity(QSerialPort::NoParity);
    m_port->setStopBits(QSerialPort::OneStop);
    m_port->setFlowControl(QSerialPort::NoFlowControl);
    m_port->setReadBufferSize(1024);
    return m_port->open(QIODevice::ReadWrite);
}

void RfReader::close()
{
    if (m_port->isOpen()) m_port->close();
}

bool RfReader::isOpen() const
{
    return m_port->isOpen();
}
