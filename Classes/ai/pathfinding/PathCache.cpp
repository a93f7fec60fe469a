/*
 * Stores the platformer graph as XML and rebuilds it. Saving turns nodes and edges into plain
 * entries, with pointers replaced by ids; loading reads such entries and hands them to the path
 * finder. The entry structs name their fields in one place, which both directions go through, so
 * the two cannot drift apart. Nodes must be added before edges, because an edge finds its two ends
 * by id. A load that fails after it has begun leaves the platformer graph empty.
 */
#include <tinyxml2.h>

#include "ai/pathfinding/AStarPathFinder.h"
#include "app/DataFolder.h"
#include "core/Attributes.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"

namespace {
using tinyxml2::XMLElement;

// These names are the file format. A file written with other section or entry names reads as
// having no entries.
constexpr const char* k_nodesTag = "pathNodes";
constexpr const char* k_edgesTag = "pathEdges";
constexpr const char* k_entryTag = "attributes";
// A stored position 0.005 away from its grid node still fits, one 0.02 away refuses the whole
// file.
constexpr float k_positionTolerance = 0.01f;

/// A node as the file has it. `fields` hands each member, with its name, to a reader or a writer.
struct NodeEntry {
    b2Vec2 position = b2Vec2_zero;
    int column = 0;
    int row = 0;

    // The chain stops at the first visit that returns false, so a visitor must return true to be
    // shown the next member.
    bool fields(auto visit) {
        return visit("attrib_position", position) && visit("attrib_column", column) && visit("attrib_row", row);
    }
};

struct EdgeEntry {
    int ownerId = 0;
    int neighborId = 0;
    int type = EDGE_WALK;
    std::vector<b2Vec2> velocities;
    // One list of cell ids for each velocity, at the same index.
    Attributes::IdLists visitedIds;

    bool fields(auto visit) {
        return visit("attrib_owner_id", ownerId) && visit("attrib_neighbor_id", neighborId) &&
               visit("attrib_type", type) && visit("attrib_jumpvelocities", velocities) &&
               visit("attrib_visitednodes", visitedIds);
    }

    // A jump needs at least one velocity and exactly one cell list for each: two velocities with
    // one list are refused. Walks and falls pass whatever their lists hold. Other type numbers are
    // refused, which is what allows the cast to EDGE_TYPE later on.
    bool isSound() const {
        const bool hasFlights = !velocities.empty() && velocities.size() == visitedIds.size();
        return type == EDGE_WALK || type == EDGE_FALL || (type == EDGE_JUMP && hasFlights);
    }
};

EdgeEntry toEntry(const AStarEdgePlatformer& edge) {
    // The initialisers follow the order of the members; the id lists start empty and are filled
    // below, one per flight.
    EdgeEntry entry{edge.from->id, edge.to->id, edge.type, edge.jumpVelocities, {}};
    for (const VisitedNodes& flight : edge.visitedNodes) {
        std::vector<int>& ids = entry.visitedIds.emplace_back();
        for (const AStarNode* cell : flight) ids.push_back(cell->id);
    }
    return entry;
}

// Takes a copy of the entry, since fields() is not const and could not be called on a const
// reference.
void writeEntry(tinyxml2::XMLPrinter& printer, auto entry) {
    printer.OpenElement(k_entryTag);
    entry.fields([&]<class T>(const char* name, const T& value) {
        printer.OpenElement(name);
        printer.PushText(Attributes::TextForm<T>::write(value).c_str());
        printer.CloseElement();
        return true;
    });
    printer.CloseElement();
}

/// The entries of a section that have all their fields.
template <class Entry>
std::vector<Entry> readEntries(const tinyxml2::XMLDocument& document, const char* sectionTag) {
    std::vector<Entry> entries;
    // The two sections stand side by side at the top level, so the search starts at the document
    // and not at its root element.
    const XMLElement* section = document.FirstChildElement(sectionTag);
    for (const XMLElement* element = section ? section->FirstChildElement(k_entryTag) : nullptr; element;
         element = element->NextSiblingElement(k_entryTag)) {
        Entry entry;
        // A field that is absent, has no text or does not convert makes the entry incomplete.
        // Fields are looked up by name, so their order in the file does not matter.
        const bool whole = entry.fields([&]<class T>(const char* name, T& value) {
            const XMLElement* field = element->FirstChildElement(name);
            return field && field->GetText() && Attributes::TextForm<T>::read(field->GetText(), value);
        });
        if (whole) entries.push_back(std::move(entry));
    }
    return entries;
}
}

/// Builds the platformer graph from a cache file, refusing one that was not made for this map.
class PathCacheReader {
public:
    explicit PathCacheReader(AStarPathFinder& pathFinder) : finder(pathFinder) {}

    // A file that cannot be read returns false before anything is cleared, so the finder keeps the
    // nodes it had.
    bool load(const std::string& path) {
        const std::optional<std::string> text = engine::files::read(path);
        if (!text) return false;
        tinyxml2::XMLDocument document;
        finder.clearPlatformerNodes();
        if (document.Parse(text->data(), text->size()) == tinyxml2::XML_SUCCESS && document.RootElement() &&
            addNodes(document) && addEdges(document)) {
            return true;
        }
        engine::logInfo(path, " does not fit its map and is ignored");
        // The failure may have come after some nodes or edges were added, so the partial graph is
        // thrown away.
        finder.clearPlatformerNodes();
        return false;
    }

private:
    bool addNodes(const tinyxml2::XMLDocument& document) {
        for (const auto& [position, column, row] : readEntries<NodeEntry>(document, k_nodesTag)) {
            // The range check has to come before the grid node is fetched and dereferenced.
            if (!finder.contains(column, row)) return false;
            if (b2Distance(position, finder.getGridNode(column, row)->position) > k_positionTolerance) return false;
            // The entry holds no id, so the edges fit only if the nodes get the same ids here as
            // they had when saved.
            finder.addPlatformerNode(position, column, row);
        }
        return true;
    }

    bool addEdges(const tinyxml2::XMLDocument& document) {
        for (EdgeEntry& entry : readEntries<EdgeEntry>(document, k_edgesTag)) {
            AStarNodePlatformer* owner = finder.getPlatformerNode(entry.ownerId);
            AStarNodePlatformer* neighbor = finder.getPlatformerNode(entry.neighborId);
            // An edge with an unknown end or an unsound entry is merely skipped, whereas an
            // unknown cell id below refuses the file.
            if (!owner || !neighbor || !entry.isSound()) continue;
            std::optional<std::vector<VisitedNodes>> visited = findCells(entry.visitedIds);
            if (!visited) return false;
            owner->setNeigbor(neighbor, static_cast<EDGE_TYPE>(entry.type), std::move(entry.velocities),
                              std::move(*visited));
        }
        return true;
    }

    std::optional<std::vector<VisitedNodes>> findCells(const Attributes::IdLists& idLists) const {
        std::vector<VisitedNodes> flights;
        for (const std::vector<int>& ids : idLists) {
            VisitedNodes& cells = flights.emplace_back();
            for (int id : ids) {
                // One id without a node gives up all the flights, so no null pointer gets into the
                // graph.
                if (!cells.emplace_back(finder.getNode(id))) return std::nullopt;
            }
        }
        return flights;
    }

    AStarPathFinder& finder;
};

bool AStarPathFinder::loadPlatformerNodes(const std::string& name) {
    PathCacheReader reader(*this);
    // The data folder is tried only when the asset is missing or does not fit the map.
    return reader.load(engine::files::findAsset(name + ".xml")) || reader.load(dataFolder() + name + ".xml");
}

bool AStarPathFinder::savePlatformerNodes(const std::string& name) const {
    tinyxml2::XMLPrinter printer;
    printer.PushDeclaration(R"(xml version="1.0" encoding="UTF-8")");
    printer.OpenElement(k_nodesTag);
    for (const auto& node : platformerNodes) writeEntry(printer, NodeEntry{node->position, node->column, node->row});
    printer.CloseElement();

    printer.OpenElement(k_edgesTag);
    for (const auto& node : platformerNodes) {
        // The cast is unchecked: the edges of platformer nodes must all be AStarEdgePlatformer.
        for (const auto& edge : node->edges) writeEntry(printer, toEntry(static_cast<AStarEdgePlatformer&>(*edge)));
    }
    printer.CloseElement();
    // The folder may not exist yet, so it is made first; if that fails, nothing is written.
    return engine::files::createDirectory(dataFolder()) &&
           engine::files::writeAtomically(dataFolder() + name + ".xml", printer.CStr());
}
