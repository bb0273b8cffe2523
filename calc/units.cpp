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
    std::string label(FlowMassUnit(position).Label);
    label += '/';
    label += FlowTimeUnit(position).Label;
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
    return Store(Div(Mul(value, FlowMassUnit(position).Factor), FlowTimeUnit(position).Factor));
}

double FlowInUnit(double tph, int position)
{
    return tph * FlowTimeUnit(position).Factor / FlowMassUnit(position).Factor;
}

int UnitPosition(TCatalogue catalogue, std::string_view label)
{
    for (std::size_t i = 0; i < catalogue.size(); ++i)
        if (catalogue[i].Label == label)
            return int(i);
    return -1;
}

int FlowUnitPosition(std::string_view label)
{
    for (int position = 0; position < FlowUnitCount; ++position)
        if (FlowUnitLabel(position) == label)
            return position;
    return -1;
}

} // namespace pl
