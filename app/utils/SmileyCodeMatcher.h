#pragma once

#include "lib/chat/SmileyVO.h"

#include <QList>
#include <QString>
#include <vector>

namespace vexa::app {

// Finds the smiley codes of a text in one pass. At each position the codes starting there are walked
// in a trie; the earliest table entry among them wins, as a search for each entry's first occurrence
// would decide. Entries with an empty code are never found.
class SmileyCodeMatcher {
public:
    struct Match {
        qsizetype position = 0;
        qsizetype length = 0;
        int entry = -1; // index in the table
    };

    explicit SmileyCodeMatcher(const QList<lib::SmileyVOPtr>& table);

    // Non-overlapping codes in text order, at most `limit` of them.
    QList<Match> find(QStringView text, qsizetype limit = -1) const;
    bool isEmpty() const { return nodes_.size() <= 1; }

private:
    struct Node {
        std::vector<std::pair<char16_t, int>> next; // sorted by character
        int entry = -1;                             // the earliest entry whose code ends here
    };
    int child(int node, char16_t c) const;

    std::vector<Node> nodes_;
};

} // namespace vexa::app
