#pragma once

#include <QMargins>
#include <QProxyStyle>

namespace platform {

// The application's style, but for a scrolling window whose frame the
// window draws itself: its sides are given room there, so that the scroll
// bars and the content lie inside the frame. Qt lays a scroll area out
// inside the sides its style gives its frame, and nothing else.
class FrameSidesStyle : public QProxyStyle {
    Q_OBJECT

public:
    FrameSidesStyle(QMargins sides, QObject* parent);

    QRect subElementRect(
        SubElement element, const QStyleOption* option, const QWidget* widget) const override;

private:
    QMargins sides_;
};

} // namespace platform
