#include "ui/help_text.h"

#include <QStringList>

namespace pl {

QString HelpText()
{
    // The blank runs keep both e-mail labels in one column and make lines 12 and 13 end in the
    // same column, a Chinese character counting as two.
    const QStringList lines{
        QStringLiteral(" 软件使用说明（本软件只适用于锦岱仪表JW系列质量流量计）"),
        QStringLiteral(" 1、在口径（mm）选项框中选择相对应的口径"),
        QStringLiteral(" 2、在介质密度输入框中输入相对应的数值，并选择该数值所对应的单位"),
        QStringLiteral(" 3、在介质流量输入框中输入相对应的流量，并选择该流量所对应的单位"),
        QStringLiteral(" 4、在粘度操作框中选择“动力粘度”和“运动粘度”的其中一个,然后"),
        QStringLiteral("    在相对应的输入框中输入数值，并选择所对应的单位"),
        QStringLiteral(" 5、在压力损失框中选择适当的单位，单击计算按钮得出压力损失"),
        QStringLiteral("  "),
        QStringLiteral("  Founder :Pressure-Loss Team       E-mail:founder@example.com"),
        QStringLiteral("  Producer:Pressure-Loss Team       E-mail:producer@example.com"),
        QStringLiteral("  "),
        QStringLiteral("  注：只负责技术咨询") + QString(33, u' ') + QStringLiteral("锦岱技术 "),
        QString(52, u' ') + QStringLiteral("2012-07-16"),
    };
    return lines.join(u'\n');
}

} // namespace pl
