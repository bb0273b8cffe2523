// The application object: builds the main window, runs the message loop until it is closed, and
// shows every exception that escapes a dispatched event in the error box, after which the loop
// goes on. A failure while the window is built is shown the same way and ends the run.
#pragma once

#include <QApplication>

#include <exception>
#include <functional>
#include <memory>

namespace pl {

class TMessageBoxes;

class TApplication final : public QApplication {
    Q_OBJECT

public:
    TApplication(int& argc, char** argv, TMessageBoxes& messageBoxes);

    bool notify(QObject* receiver, QEvent* event) override;

    using TWindowFactory = std::function<std::unique_ptr<QWidget>()>;
    // Always 0, the program's exit status.
    int Run(const TWindowFactory& createWindow);

private:
    void ShowFailure(const std::exception_ptr& failure);

    TMessageBoxes& m_messageBoxes;
};

} // namespace pl
