#include "model/add_element.h"

namespace model {

// Placeholder until the drawing model lands: records nothing.
void AddElement(QString&, float&, float&, std::int32_t&, QString&, float&, float&, float&, std::int16_t&, float&,
                float&, float&, float&, float&, std::int16_t&, std::int16_t&)
{
}

}  // namespace model
