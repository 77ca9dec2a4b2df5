// The help program's texts: the topics of the Main Help Index Menu and of the
// Technical Help Index Menu, each with its index entry and its body.
#pragma once
#include <array>
#include <cstddef>

inline constexpr int kMaxHelpBodyLines = 9;
inline constexpr size_t kHelpLineWidth = 60;

// A body ends at its first nullptr line.
using HelpBody = std::array<const char*, kMaxHelpBodyLines>;

struct MainHelpTopic {
  int topic;               // the helpTopic that shows it
  const char* indexEntry;  // as listed in the Main Help Index Menu
  const char* title;       // of its window
  HelpBody body;
};

struct TechnicalHelpTopic {
  const char* indexEntry;
  HelpBody body;
};

// In index order.
extern const MainHelpTopic kMainHelpTopics[];
extern const size_t kMainHelpTopicCount;
extern const TechnicalHelpTopic kTechnicalHelpTopics[];
extern const size_t kTechnicalHelpTopicCount;
// The technical entry whose body stands in place of the window's blank opening line.
inline constexpr const char* kTechnicalMouseEntry = "Mouse Operations";

// nullptr when no topic has that number.
const MainHelpTopic* FindMainHelpTopic(int topic);
