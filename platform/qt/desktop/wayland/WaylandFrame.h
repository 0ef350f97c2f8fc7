#pragma once

#include <QObject>
#include <QRect>

class QPainter;
class QWidget;

namespace platform {

// The frame of a window on a Wayland compositor that draws none, drawn by
// the window itself in place of Qt's, which always shows minimise and
// maximise buttons: the caption, the icon and a close button only, on a
// caption bar in the classic active or inactive caption colours, and an
// outline round the window. Being part of the window from its first frame,
// it also leaves the window's outer size the same from the first frame on,
// where Qt's frame is added only once the window is shown. The title bar
// moves the window and the edges resize it, as the compositor does it.
class WaylandFrame : public QObject {
    Q_OBJECT

public:
    // Whether the window system is a Wayland compositor that leaves the
    // frame to each window.
    static bool needed();

    // Draws the frame on the window, inside its bounds; made before the
    // window is first shown.
    explicit WaylandFrame(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QRect captionBar() const;
    QRect closeButton() const;
    Qt::Edges edgesAt(QPoint point) const;
    void paint();
    void paintCloseButton(QPainter& painter) const;
    void pressed(QPoint point);
    void released(QPoint point);

    QWidget& window_;
    bool closePressed_ = false;
};

} // namespace platform
