#include "chart/gui_scope.h"

#include <cstdio>

namespace pl {

namespace {

// Critical and fatal messages still get through.
void dropNotices(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

TGuiScope::TGuiScope() : m_previousHandler(qInstallMessageHandler(dropNotices))
{
    if (QGuiApplication::instance() != nullptr)
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    m_application.emplace(m_argc, m_argv);
}

TGuiScope::~TGuiScope()
{
    m_application.reset();
    qInstallMessageHandler(m_previousHandler);
}

} // namespace pl
