# SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
# SPDX-License-Identifier: BSD-3-Clause
# Reads the plug-in's metadata with Qt's qtplugininfo as an integrator does, with no option but
# the plug-in's absolute path, and checks that it accepts the metadata and names our interface id.
#   cmake -DQTPLUGININFO=<tool> -DPLUGIN=<absolute path of the plug-in> -P CheckPluginInfo.cmake

if(NOT QTPLUGININFO OR NOT EXISTS "${QTPLUGININFO}")
    message(FATAL_ERROR "qtplugininfo not found (Debian package qttools5-dev-tools)")
endif()

execute_process(COMMAND "${QTPLUGININFO}" "${PLUGIN}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
message("${output}${errors}")
if(NOT result EQUAL 0)
    message(FATAL_ERROR "qtplugininfo exited with ${result}")
endif()
if(NOT errors STREQUAL "")
    message(FATAL_ERROR "qtplugininfo complained about the plug-in")
endif()
string(FIND "${output}" "IID \"ovk.PluginWidgetInterface/1.0\"" position)
if(position EQUAL -1)
    message(FATAL_ERROR "qtplugininfo does not report the interface id")
endif()
