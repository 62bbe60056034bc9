#pragma once

#include "roll/form.h"

#include <map>
#include <string>
#include <vector>

// An in-memory stand-in for the main window that keeps the controls' texts
// and records, in order, everything the dice logic did to it.
class MemoryForm : public roll::RollForm
{
public:
    std::map<std::string, std::string, std::less<>> texts{
        {"txtNum", ""}, {"txtSides", ""}, {"txtDieMod", ""}, {"txtRollMod", ""},
        {"lblTotal", ""}, {"lblHalf", ""}, {"lblQuarter", ""}};
    std::vector<std::string> messages;
    std::vector<std::string> events;
    std::string focused;

    void set(std::string_view entry, std::string text) { texts.find(entry)->second = std::move(text); }
    const std::string& get(std::string_view name) const { return texts.find(name)->second; }

    std::string entryText(std::string_view entry) const override { return get(entry); }
    void setEntryText(std::string_view entry, std::string_view text) override
    {
        texts.find(entry)->second = std::string(text);
        events.push_back("set " + std::string(entry) + "=" + std::string(text));
    }
    void focusEntry(std::string_view entry) override
    {
        focused = std::string(entry);
        events.push_back("focus " + focused);
    }
    void setResultCaption(std::string_view result, std::string_view caption) override
    {
        texts.find(result)->second = std::string(caption);
        events.push_back("caption " + std::string(result) + "=" + std::string(caption));
    }
    void showCriticalMessage(std::string_view message) override
    {
        messages.emplace_back(message);
        events.push_back("message " + std::string(message));
    }
};
