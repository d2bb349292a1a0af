#ifndef ENGINESHUTDOWN_H
#define ENGINESHUTDOWN_H

#include <memory>

class Controller;

// Shuts the capture engine down as the main window does: halt the processing
// thread, then the capture thread, flush the queue, close the camera and
// delete the threads once both have finished, then the Controller.
void shutDownEngine(std::unique_ptr<Controller> &controller);

#endif // ENGINESHUTDOWN_H
