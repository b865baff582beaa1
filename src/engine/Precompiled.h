#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <numeric>
#include <span>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/scene/Component.h"
