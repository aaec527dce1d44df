/*
 * TfrmCAH010 for group "41", with its own caption, where a blank text lists everything.
 */
#include "framework/lookups/CAH011.h"

TfrmCAH011::TfrmCAH011(QWidget *parent) : TfrmCAH010(QStringLiteral("41"), QStringLiteral("연회명/No"), true, parent)
{
    setObjectName(QStringLiteral("frmCAH011"));
    setWindowTitle(QStringLiteral("frmCAH011"));
}
