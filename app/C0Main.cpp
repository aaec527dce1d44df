#include "app/C0Main.h"

#include "common/Globals.h"
#include "common/ZZD000.h"

TfrmC0Main::TfrmC0Main(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmC0Main"));
    setWindowTitle(AppTitle);
    m_connected = frmZZD000 && frmZZD000->dbsDB.isOpen();
}
