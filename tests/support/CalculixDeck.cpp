/*
 * Turns a Problem into a CalculiX deck, runs ccx on it and reads the displacements back as one
 * flat vector. The steps share only the job path: the deck goes to .inp, and the table ccx prints
 * is read from .dat. Nodes and elements count from 0 in memory and from 1 in both files.
 */
#include "CalculixDeck.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

std::string calculixDeck(const Problem& p, const std::string& type) {
    std::ostringstream deck;
    deck.precision(12);  // CalculiX reads at most 20 characters a field
    deck << "*NODE, NSET=Nall\n";
    for (std::size_t n = 0; n < p.nodes.size(); ++n) deck << n + 1 << ", " << p.nodes[n].x << ", " << p.nodes[n].y << ", 0\n";
    deck << "*ELEMENT, TYPE=" << type << ", ELSET=Eall\n";
    for (std::size_t e = 0; e < p.elements.size(); ++e) {
        const std::vector<int>& n = p.elements[e].nodes;
        // CalculiX lists the corners, then the midside nodes; the table goes round the boundary.
        const std::vector<int> order = n.size() == 8 ? std::vector{0, 2, 4, 6, 1, 3, 5, 7} : std::vector{0, 1, 2, 3};
        deck << e + 1;
        for (int k : order) deck << ", " << n[std::size_t(k)] + 1;
        deck << "\n";
    }
    deck << "*MATERIAL, NAME=M\n*ELASTIC\n" << p.material.E << ", " << p.material.nu << "\n";
    deck << "*SOLID SECTION, ELSET=Eall, MATERIAL=M\n" << p.material.thickness << "\n*BOUNDARY\n";
    // The dof is written as both first and last of a range, so dof 1 of node 4 becomes "5, 2, 2,
    // value".
    for (const Support& s : p.supports) deck << s.node + 1 << ", " << s.dof + 1 << ", " << s.dof + 1 << ", " << s.value << "\n";
    deck << "*STEP\n*STATIC\n*CLOAD\n";
    // Forces on one node and direction become one line; 3 and -3 cancel and write none. The
    // direction in the key already counts from 1.
    std::map<std::pair<int, int>, double> loads;
    for (const NodalForce& f : p.forces) loads[{f.node, 1}] += f.fx, loads[{f.node, 2}] += f.fy;
    for (const auto& [at, value] : loads)
        if (value != 0) deck << at.first + 1 << ", " << at.second << ", " << value << "\n";
    deck << "*NODE PRINT, NSET=Nall\nU\n*END STEP\n";
    return deck.str();
}

bool runCalculix(const Problem& p, const std::string& type, const std::string& job) {
    // The temporary stream closes at the end of this statement, so the deck is written out before
    // ccx starts.
    std::ofstream(job + ".inp") << calculixDeck(p, type);
    const std::filesystem::path path(job);
    const std::string command = "cd '" + path.parent_path().string() + "' && OMP_NUM_THREADS=1 ccx -i '" + path.filename().string() +
                                "' > '" + path.filename().string() + ".log' 2>&1";
    return std::system(command.c_str()) == 0;
}

std::vector<double> calculixDisplacements(const std::string& job, std::size_t nodes) {
    std::ifstream dat(job + ".dat");
    std::string line;
    std::vector<double> u(2 * nodes, std::nan(""));
    while (std::getline(dat, line)) {
        std::istringstream fields(line);
        long node = 0;
        double x = 0, y = 0, z = 0;
        // Headings and blank lines do not parse as a number and three values, so they are skipped.
        // Node 3 fills u[4] and u[5].
        if (fields >> node >> x >> y >> z && node >= 1 && node <= long(nodes)) {
            u[std::size_t(2 * (node - 1))] = x;
            u[std::size_t(2 * (node - 1) + 1)] = y;
        }
    }
    return u;
}

std::vector<double> calculixDisplacements(const Problem& p, const std::string& type, const std::string& job) {
    // After a failed run the .dat is not read, as it could be left from an earlier one.
    if (!runCalculix(p, type, job)) return std::vector<double>(2 * p.nodes.size(), std::nan(""));
    return calculixDisplacements(job, p.nodes.size());
}
