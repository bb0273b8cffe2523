#include "calc/units.h"

#include "calc/extended.h"

namespace pl {

std::vector<std::string> Labels(TCatalogue catalogue)
{
    std::vector<std::string> labels;
    labels.reserve(catalogue.size());
    for (const TUnitEntry& entry : catalogue)
        labels.emplace_back(entry.Label);
    return labels;
}

std::string FlowUnitLabel(int position)
{
    std::string label(MassUnits[position / 3].Label);
    label += '/';
    label += TimeUnits[position % 3].Label;
    return label;
}

std::vector<std::string> FlowUnitLabels()
{
    std::vector<std::string> labels;
    labels.reserve(FlowUnitCount);
    for (int position = 0; position < FlowUnitCount; ++position)
        labels.push_back(FlowUnitLabel(position));
    return labels;
}

double FlowTonnesPerHour(double value, int position)
{
    return Store(Div(Mul(value, MassUnits[position / 3].Factor), TimeUnits[position % 3].Factor));
}

} // namespace pl
