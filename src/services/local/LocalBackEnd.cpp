#include "services/local/LocalBackEnd.h"

#include "engine/Runtime.h"

namespace Orvik::Service {

void LocalBackEnd::Answer(Action<bool> answer) const {
    if (behaviour == Behaviour::StaySilent) return;
    Runtime::Post([answer, works = behaviour == Behaviour::Work] { answer(works); });
}

}  // namespace Orvik::Service
