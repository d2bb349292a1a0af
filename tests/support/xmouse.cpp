#include "xmouse.h"

#include <QCoreApplication>
#include <QTest>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

struct XMouse::Display
{
    ::Display *connection = nullptr;
};

XMouse::XMouse()
    : display(std::make_unique<Display>())
{
    display->connection = XOpenDisplay(nullptr);
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    if (display->connection
        && !XTestQueryExtension(display->connection, &eventBase, &errorBase, &major, &minor)) {
        XCloseDisplay(display->connection);
        display->connection = nullptr;
    }
}

XMouse::~XMouse()
{
    if (display->connection)
        XCloseDisplay(display->connection);
}

bool XMouse::isValid() const
{
    return display->connection != nullptr;
}

void XMouse::moveTo(const QPoint &screenPos)
{
    XTestFakeMotionEvent(display->connection, -1, screenPos.x(), screenPos.y(), CurrentTime);
    settle();
}

void XMouse::click(const QPoint &screenPos, int button)
{
    moveTo(screenPos);
    press(button, true);
    press(button, false);
    settle();
}

void XMouse::doubleClick(const QPoint &screenPos)
{
    moveTo(screenPos);
    // Well inside the double-click interval, as one quick double click.
    for (int i = 0; i < 2; ++i) {
        press(1, true);
        press(1, false);
    }
    settle();
}

void XMouse::press(int button, bool down)
{
    XTestFakeButtonEvent(display->connection, unsigned(button), down ? True : False, CurrentTime);
}

void XMouse::settle()
{
    XSync(display->connection, False);
    // The server sends the events on the connection of the window under the pointer, this
    // program's or another one's (a program under test): nothing seen from this connection
    // tells when they have been handled, so a fixed time lets them through.
    QTest::qWait(150);
}
