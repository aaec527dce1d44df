#pragma once

#include "framework/lookups/MemberField.h"

#include <QString>

class QGridLayout;
class QToolButton;
class QWidget;
class TfrmZZI000;

namespace db
{
class Query;
}

namespace widgets
{
class CodeCombo;
class Edit;
class Label;
class MaskEdit;
} // namespace widgets

namespace inquiry
{

// The search panel and the statement the penalty release and penalty list
// screens share.
class PenaltySearch : public framework::MemberField
{
public:
    widgets::MaskEdit *wmeFrom = nullptr;
    widgets::Label *wlbFrom = nullptr;
    widgets::MaskEdit *wmeTo = nullptr;
    widgets::Label *wlbTo = nullptr;
    widgets::CodeCombo *wcbCancelYn = nullptr;
    widgets::Edit *wedGuestName = nullptr;
    widgets::Edit *wedRsvNo = nullptr;
    widgets::CodeCombo *wcbUpjangCode = nullptr;

protected:
    enum class Kind { Release, List };

    void buildSearchPanel(QWidget *panel, QGridLayout *fields);
    // The checks of 조회, in order; a failed one shows its message and focuses its field.
    void checkSearch(TfrmZZI000 &screen) const;
    // The statement and its bound values.
    void bindSearch(db::Query &query, Kind kind) const;
    // The exit rule of the reservation number field; true when handled.
    bool searchFieldExit(QWidget *control);
};

} // namespace inquiry
