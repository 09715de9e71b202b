/*
 * Stores the codes as a trie in one vector, where nodes refer to each other by index and node 0 is
 * the root. The constructor adds a branch per code, and the search restarts from the root at each
 * text position, jumping past whatever it matched.
 */
#include "app/utils/SmileyCodeMatcher.h"

#include <algorithm>

namespace vexa::app {

SmileyCodeMatcher::SmileyCodeMatcher(const QList<lib::SmileyVOPtr>& table)
    : nodes_(1) {
    for (int i = 0; i < table.size(); ++i) {
        const lib::SmileyVOPtr& entry = table.at(i);
        if (!entry || entry->iconStr.isEmpty()) continue;
        int node = 0;
        for (QChar qc : entry->iconStr) {
            const char16_t c = qc.unicode();
            int next = child(node, c);
            if (next < 0) {
                next = int(nodes_.size());
                nodes_.emplace_back();
                // Taken only after the new node is added, since growing the vector can move the
                // nodes and leave an earlier reference dangling.
                auto& edges = nodes_[size_t(node)].next;
                edges.insert(std::lower_bound(edges.begin(), edges.end(), std::make_pair(c, 0)), {c, next});
            }
            node = next;
        }
        // A repeated code keeps its first table index.
        if (nodes_[size_t(node)].entry < 0) nodes_[size_t(node)].entry = i;
    }
}

int SmileyCodeMatcher::child(int node, char16_t c) const {
    const auto& edges = nodes_[size_t(node)].next;
    auto it = std::lower_bound(edges.begin(), edges.end(), std::make_pair(c, 0));
    return it != edges.end() && it->first == c ? it->second : -1;
}

QList<SmileyCodeMatcher::Match> SmileyCodeMatcher::find(QStringView text, qsizetype limit) const {
    QList<Match> found;
    if (isEmpty()) return found;
    qsizetype at = 0;
    while (at < text.size() && (limit < 0 || found.size() < limit)) {
        Match best;
        int node = 0;
        for (qsizetype i = at; i < text.size(); ++i) {
            node = child(node, text[i].unicode());
            if (node < 0) break;
            const int entry = nodes_[size_t(node)].entry;
            // Table order beats length: with ":)" listed before ":))", the text ":))" yields a
            // match of length 2 and the last ")" stays text.
            if (entry >= 0 && (best.entry < 0 || entry < best.entry)) best = {at, i - at + 1, entry};
        }
        if (best.entry < 0) {
            ++at;
            continue;
        }
        found.append(best);
        at += best.length;
    }
    return found;
}

} // namespace vexa::app
