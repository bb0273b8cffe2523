#include "chart/svg_painting.h"

#include "chart/chart_painter.h"

#include <QPainter>
#include <QString>
#include <QSvgGenerator>

namespace pl {

bool PaintSvg(const TChart& chart, QIODevice& output)
{
    QSvgGenerator generator;
    generator.setOutputDevice(&output);
    generator.setSize(QSize(chart.Width, chart.Height));
    generator.setViewBox(QRect(0, 0, chart.Width, chart.Height));
    generator.setTitle(QString::fromStdString(chart.Title));
    QPainter painter;
    if (!painter.begin(&generator))
        return false;
    PaintChart(painter, chart);
    return painter.end();
}

} // namespace pl
