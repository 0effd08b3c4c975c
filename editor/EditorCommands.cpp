/*
 * Keeps per-target tables of command handlers and update rules, and passes a command along an
 * ordered chain of targets until one claims it. Each CommandTarget stores its entries as id
 * ranges, and CommandRoute asks each target in turn; the first target whose table contains the id
 * decides both whether the command runs and what state it shows.
 */
#include "editor/EditorCommands.h"

namespace vrn {

void CommandTarget::OnCommand(int id, Handler handler, UpdateRule rule)
{
    std::function<CommandState(int)> ruleById;
    if (rule)
        ruleById = [rule = std::move(rule)](int) { return rule(); };
    // A lone command is stored as the range id..id, with its no-argument handler and rule wrapped
    // to take the id, so find and Execute treat it like any range.
    entries_.push_back({id, id, [handler = std::move(handler)](int) { handler(); }, std::move(ruleById)});
}

void CommandTarget::OnCommandRange(int first, int last, std::function<void(int)> handler,
                                   std::function<CommandState(int)> rule)
{
    entries_.push_back({first, last, std::move(handler), std::move(rule)});
}

const CommandTarget::Entry* CommandTarget::find(int id) const
{
    // The first match in registration order wins, so an entry added earlier hides any later entry
    // whose range overlaps it.
    for (const Entry& entry : entries_)
        if (id >= entry.first && id <= entry.last)
            return &entry;
    return nullptr;
}

bool CommandTarget::Execute(int id) const
{
    const Entry* entry = find(id);
    if (!entry)
        return false;
    const CommandState state = entry->rule ? entry->rule(id) : CommandState{true, false};
    if (!state.enabled)
        return true;  // known but disabled: nobody further out may take it
    entry->handler(id);
    return true;
}

bool CommandTarget::Update(int id, CommandState& state) const
{
    const Entry* entry = find(id);
    if (!entry)
        return false;
    state = entry->rule ? entry->rule(id) : CommandState{true, false};
    return true;
}

CommandRoute::CommandRoute(std::initializer_list<const CommandTarget*> chain)
{
    // Null links are dropped here, so Execute and Update can call every stored target without
    // checking it.
    for (const CommandTarget* target : chain)
        if (target)
            chain_.push_back(target);
}

bool CommandRoute::Execute(int id) const
{
    for (const CommandTarget* target : chain_)
        if (target->Execute(id))
            return true;
    return false;
}

CommandState CommandRoute::Update(int id) const
{
    CommandState state;
    for (const CommandTarget* target : chain_)
        if (target->Update(id, state))
            return state;
    return {};
}

}  // namespace vrn
