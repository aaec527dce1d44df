#pragma once

#include <QScrollArea>

namespace widgets
{

// A column of panels that scrolls up and down when the window is too short
// for it, instead of squeezing its fields below a line of text. It is always
// as wide as the column needs, scroll bar included, so nothing narrows when
// the bar comes and goes; when everything fits it looks like the bare column.
class ScrollColumn : public QScrollArea
{
public:
    explicit ScrollColumn(QWidget *column, QWidget *parent = nullptr);
    ~ScrollColumn() override;

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QSize m_needs;
    QMetaObject::Connection m_followFocus;
};

} // namespace widgets
