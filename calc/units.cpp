#include "units.h"

namespace pl {

std::vector<std::string> Labels(TCatalogue catalogue)
{
    std::vector<std::string> labels;
    labels.reserve(catalogue.size());
    for (const TUnitEntry& entry : catalogue)
        labels.emplace_back(entry.Label);
    return labels;
}

std::vector<std::string> FlowUnitLabels()
{
    std::vector<std::string> labels;
    labels.reserve(FlowUnitCount);
    for (const TUnitEntry& mass : MassUnits)
        for (const TUnitEntry& time : TimeUnits)
            labels.push_back(std::string(mass.Label) + "/" + std::string(time.Label));
    return labels;
}

} // namespace pl
