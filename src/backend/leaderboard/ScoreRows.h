#pragma once

#include "platform/sdk/GameServices.h"
#include "platform/ui/Builder.h"

namespace zarnok {

/// A score together with its player's name.
struct NamedScore {
    sdk::ScoreEntry score;
    std::string name;
    bool isMine = false;
};

/// Looks up the players of these scores. `done` gets nothing when the lookup fails, and is not called once `owner` is
/// gone. A score whose player is unknown is left out.
void LoadNames(const Tracked& owner, const std::vector<sdk::ScoreEntry>& scores,
               std::function<void(std::optional<std::vector<NamedScore>>)> done);

/// Rank, name and score on one line. A row does nothing when pressed; it takes the focus so that keys and gamepads can
/// scroll the list.
class ScoreRow : public ui::Selectable {
public:
    /// Adds a row to a column.
    template <class Row>
    static Row& Create(ui::Builder parent, std::string name = "Row")
    {
        auto& row = parent.Child(std::move(name)).Add<Row>();
        row.Build();
        return row;
    }

    Ref<ui::Text> textRank;
    Ref<ui::Text> textName;
    Ref<ui::Text> textScore;

protected:
    std::array<ui::Text*, 3> Texts() const { return {textRank, textName, textScore}; }

private:
    void Build();
};

/// A row of `DialogLeaderBoards`.
class PlayerLeaderboards final : public ScoreRow {
public:
    /// A rank or score of 0 shows as dashes.
    void SetInfo(const NamedScore& entry);
};

/// A row of `DialogSocial`.
class LeaderboardUserController final : public ScoreRow {
public:
    void Init(const NamedScore& entry);
};

} // namespace zarnok
