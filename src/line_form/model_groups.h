#pragma once

// The catalogue as the model browser shows it: groups, the styles of a group, and the models of a style.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rvde {

class OpenOrder;

/// All three are empty for a row that only parts the list.
struct ModelGroup {
  std::string_view name;
  std::string_view productLine;
  std::string_view description;
};

struct ListedModel {
  std::string description;
  std::string number;
};

std::span<const ModelGroup> modelGroups();

/// Sorted by name, and by number.
std::vector<std::string> stylesOf(const OpenOrder& order, const ModelGroup& group);
std::vector<ListedModel> modelsOf(const OpenOrder& order, const ModelGroup& group, std::string_view style);

}  // namespace rvde
