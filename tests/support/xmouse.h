#ifndef XMOUSE_H
#define XMOUSE_H

#include <QPoint>

#include <memory>

// The mouse of the X server the test runs on (through its XTEST extension): its events reach
// the program as a user's would, through the server's own delivery to the window under the
// pointer. Positions are in screen coordinates.
class XMouse
{
public:
    XMouse();
    ~XMouse();
    XMouse(const XMouse &) = delete;
    XMouse &operator=(const XMouse &) = delete;

    // False when there is no X server with the extension.
    bool isValid() const;
    // Each call returns once the program has handled what the server sent it.
    void moveTo(const QPoint &screenPos);
    // Button 1 is the left, 3 the right.
    void click(const QPoint &screenPos, int button = 1);
    void doubleClick(const QPoint &screenPos);

private:
    void press(int button, bool down);
    void settle();

    struct Display;
    std::unique_ptr<Display> display;
};

#endif // XMOUSE_H
