# Reads the plug-in's metadata with Qt's qtplugininfo, as an outside tool does, and checks that
# it names our interface id and plug-in class.
#   cmake -DQTPLUGININFO=<tool> -DPLUGIN=<absolute path of the plug-in> -P CheckPluginInfo.cmake

if(NOT QTPLUGININFO OR NOT EXISTS "${QTPLUGININFO}")
    message(FATAL_ERROR "qtplugininfo not found (Debian package qttools5-dev-tools)")
endif()

execute_process(COMMAND "${QTPLUGININFO}" --full-json "${PLUGIN}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
message("${output}${errors}")
if(NOT result EQUAL 0)
    message(FATAL_ERROR "qtplugininfo exited with ${result}")
endif()
foreach(expected "\"IID\": \"ovk.PluginWidgetInterface/1.0\""
                 "\"className\": \"CBreadcrumbPluginWidget\"")
    string(FIND "${output}" "${expected}" position)
    if(position EQUAL -1)
        message(FATAL_ERROR "qtplugininfo does not report ${expected}")
    endif()
endforeach()
