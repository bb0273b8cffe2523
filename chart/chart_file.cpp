#include "chart/chart.h"

#include "chart/atomic_file.h"
#include "chart/chart_painter.h"
#include "chart/png_encoding.h"
#include "chart/svg_painting.h"

#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>

#include <cstdio>
#include <optional>

namespace pl {

namespace {

// Qt's notices while a chart is drawn (such as a missing runtime directory) say nothing to a
// command-line user; critical and fatal messages still get through.
void dropNotices(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

// Fonts need the application object; a command-line program has none, and no display either.
class TGuiScope {
public:
    TGuiScope() : m_previousHandler(qInstallMessageHandler(dropNotices))
    {
        if (QGuiApplication::instance() != nullptr)
            return;
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        m_application.emplace(m_argc, m_argv);
    }
    ~TGuiScope()
    {
        m_application.reset();
        qInstallMessageHandler(m_previousHandler);
    }
    TGuiScope(const TGuiScope&) = delete;
    TGuiScope& operator=(const TGuiScope&) = delete;

private:
    QtMessageHandler m_previousHandler;
    char m_name[18] = "pressure-loss-cli";
    char* m_argv[2] = {m_name, nullptr};
    int m_argc = 1;
    std::optional<QGuiApplication> m_application;
};

// The chart as an SVG document, or nothing when it could not be drawn.
QByteArray svgBytes(const TChart& chart)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!PaintSvg(chart, buffer))
        return {};
    return buffer.data();
}

QByteArray pngBytes(const TChart& chart)
{
    QImage image(chart.Width, chart.Height, QImage::Format_RGB32);
    QPainter painter(&image);
    PaintChart(painter, chart);
    painter.end();
    return EncodePng(image);
}

} // namespace

std::string WriteChart(const TChart& chart, const std::string& path, TChartFormat format)
{
    QByteArray bytes;
    {
        const TGuiScope gui;
        bytes = format == TChartFormat::Svg ? svgBytes(chart) : pngBytes(chart);
    }
    if (bytes.isEmpty())
        return "cannot write '" + path + "': the chart could not be drawn";
    return WriteFileAtomically(path,
                               std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

} // namespace pl
