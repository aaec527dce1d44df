/*
 * Builds the CXI080 room-charge screen with two hotel groups. One group joins codes 1002 and 1003
 * and has the flag true. The other is 1001 alone with the flag false. Each hotel lists its own
 * room types.
 */
#include "setup/rates/CXI180.h"

TfrmCXI180::TfrmCXI180(QWidget *parent)
    : TfrmCXI080(parent, QStringLiteral("frmCXI180"),
                 {{QStringLiteral("가족호텔/국민호텔"),
                   QStringLiteral("10021003"),
                   true,
                   {{QStringLiteral("1002"), QStringLiteral("가족호텔"), {"H", "S", "G", "R", "P", "D"}},
                    {QStringLiteral("1003"), QStringLiteral("국민호텔"), {"NA", "NB", "NC", "ND"}}}},
                  {QStringLiteral("Helvo호텔"),
                   QStringLiteral("1001"),
                   false,
                   {{QStringLiteral("1001"),
                     QStringLiteral("Helvo호텔"),
                     {"DX", "TW", "PR", "EX", "JS", "MS", "FS", "GS", "AS", "AU", "TS", "SS"}}}}})
{
}
