import QtQuick
import Brackwyn

Item {}
