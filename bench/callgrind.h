// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

// Runs a command under valgrind's callgrind with the given options of callgrind's (what to count,
// where to cut) and returns the instructions in one dump of its profile: the final one, or with
// parte ".1" the first that an option such as --dump-before wrote. None when valgrind cannot run
// the command or the command fails.
std::optional<double> ContarInstrucoes(const std::vector<std::string> &opcoes,
    const std::vector<std::string> &comando, const std::string &parte = "");
