#ifndef WAITCURSOR_H
#define WAITCURSOR_H

// Shows the busy cursor over the whole application while it lives.
class WaitCursor
{
public:
    WaitCursor();
    ~WaitCursor();

    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

#endif // WAITCURSOR_H
