/*
 * Configures TfrmCZI010 as the shared grid screen. screenVariant chooses its options and message
 * texts before the base is built. The constructor then gives the base's buttons English captions,
 * adds print and preview buttons whose handlers do nothing, and starts in search mode.
 */
#include "framework/bases/SZI040.h"

#include <QPushButton>

// Static, so it can be called in the base-class initialiser before any member of this class
// exists.
TfrmSZI040::Variant TfrmSZI040::screenVariant()
{
    Variant v;
    v.addDeleteHotKeys = false;
    v.wireNavigation = false;
    v.gridInPanel = true;
    v.nothingChanged = QStringLiteral("변경된 내용이 없습니다.");
    v.saved = QStringLiteral("자료를 저장하였습니다.");
    v.deleteQuestion = QStringLiteral("현재 자료를 삭제하시겠습니까?");
    v.cancelQuestion = QStringLiteral("변경된 내용이 존재합니다. 정말 취소하시겠습니까?");
    return v;
}

TfrmSZI040::TfrmSZI040(QWidget *parent) : TfrmCZI010(parent, screenVariant())
{
    setObjectName(QStringLiteral("frmSZI040"));
    // Found by object name among the base's children; it stays null if no child has that name.
    Panel1 = findChild<QWidget *>(QStringLiteral("Panel1"));
    bbtClose->setText(QStringLiteral("Close(F12)"));
    bbtSave->setText(QStringLiteral("Save(F2)"));
    bbtCancel->setText(QStringLiteral("Cancel(F8)"));
    bbtSearch->setText(QStringLiteral("Search(F3)"));
    bbtAdd->setText(QStringLiteral("New(F4)"));
    bbtDelete->setText(QStringLiteral("Delete(F9)"));
    // Descendants give these their handlers.
    bbtPrint = addButton(QStringLiteral("bbtPrint"), QStringLiteral("출력(F11)"), [] {});
    bbtPreview = addButton(QStringLiteral("bbtPreview"), QStringLiteral("미리보기"), [] {});
    SetSearchMode(true);
}
