#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Validates a metainfo file as the software centres read it, offline, and fails on any error or
# warning. AppStream 1.0 warns of a missing homepage, which this project does not have; that
# one remark is kept as an info there, as the validator allows for it alone of its warnings.
# AppStream 0.16 knows no such remark, nor may it be named to it.
# Usage: validate_metainfo.sh METAINFO_FILE
set -euo pipefail
version=$(appstreamcli --version | sed -n 's/^AppStream version: //p' | head -1)
options=(--no-net)
if dpkg --compare-versions "$version" ge 1.0; then
    options+=(--override=url-homepage-missing=info)
fi
echo "appstreamcli validate ${options[*]}:"
appstreamcli validate "${options[@]}" "$1"
