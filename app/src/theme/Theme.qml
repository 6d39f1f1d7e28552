pragma Singleton
import QtQuick
import VantoraStart

// Colours, type scale and radii shared by every view.
QtObject {
    // The window's and the splash's, which are drawn before this theme loads.
    readonly property color primary: Brand.primary
    readonly property color primaryDark: Brand.primaryDark
    readonly property color accent: "#FFB020"
    readonly property color ink: "#14213D"
    readonly property color inkSoft: "#5B6478"
    readonly property color surface: "#FFFFFF"
    readonly property color background: Brand.background
    readonly property color line: "#E1E6EF"
    readonly property color danger: "#E5484D"
    readonly property color success: "#1FA971"
    readonly property color scrim: "#99101828"

    // Text and marks on the primary colour, and the veils over it.
    readonly property color inkOnPrimary: "#FFFFFF"
    readonly property color inkOnPrimarySoft: "#CFE0FF"
    readonly property color veil: "#1FFFFFFF"
    readonly property color veilPressed: "#33FFFFFF"
    // The light blue behind secondary controls and chosen rows.
    readonly property color primaryTint: "#EAF1FF"
    readonly property color primaryTintPressed: "#D6E4FF"
    readonly property color primaryTintCurrent: "#E3ECFF"
    readonly property color primaryRing: "#DCE7FF"
    readonly property color primaryOutline: "#C9DAFF"
    // A next step that cannot be taken yet.
    readonly property color primaryDisabled: "#AFC3EA"
    readonly property color surfacePressed: "#EEF3FC"
    // A surface fading out at the edge of a scrolled text.
    readonly property color surfaceClear: "#00FFFFFF"
    readonly property color dangerTintPressed: "#FDE7E8"
    readonly property color dangerTintPressedSoft: "#FDE3E4"
    readonly property color successTint: "#E8F6EE"
    // Radio rings, outlines of the seat map and of the page dots.
    readonly property color outline: "#9AA3B5"
    readonly property color outlineSoft: "#C3CBDA"
    // The keyboard's focus ring: a dark ring outside a light one, seen on any background.
    readonly property color focusRing: "#0B1F44"
    readonly property color focusRingInner: "#FFFFFF"
    // The seat map: what cannot be chosen (a closed departure, a taken seat)
    // and the trim of a seat (its backrest) and of the vehicle.
    readonly property color closedFill: "#E9EDF3"
    readonly property color takenFill: "#D5DAE3"
    readonly property color takenTrim: "#B7BECB"
    readonly property color takenInk: "#7A8294"
    readonly property color seatTrim: "#C9DCFF"

    readonly property string fontFamily: "DejaVu Sans"
    // The type scale, smallest first: the seat map's and the schedule's small
    // print, then the running text, the titles and the big marks.
    readonly property int fontMicro: 10
    readonly property int fontTiny: 11
    readonly property int fontCaption: 12
    readonly property int fontNote: 13
    readonly property int fontSmall: 15
    readonly property int fontSmallPlus: 16
    readonly property int fontMark: 17
    readonly property int fontBody: 18
    readonly property int fontBodyPlus: 19
    readonly property int fontBrand: 20
    readonly property int fontTitle: 22
    readonly property int fontTitleLarge: 24
    readonly property int fontHeadline: 28
    readonly property int fontArrow: 30
    readonly property int fontChevron: 32

    readonly property int fontGlyph: 34
    readonly property int fontTick: 40
    readonly property int fontTickLarge: 48
    readonly property int fontBrandLarge: 52

    // The room between the items of a row or a column.
    readonly property int spacingHair: 3
    readonly property int spacingTight: 4
    readonly property int spacingSnug: 6
    readonly property int spacingSmall: 8
    readonly property int spacing: 10
    readonly property int spacingMedium: 12
    readonly property int spacingRoomy: 14
    readonly property int spacingLarge: 16
    readonly property int spacingWide: 18

    // The room between the screen's edges and its cards and fields.
    readonly property int pageMargin: 24
    readonly property int dialogMargin: 28
    // The bottom bar: with two controls, with Back alone, or one solid control.
    readonly property int barHeight: 68
    readonly property int barHeightTall: 74
    readonly property int barHeightSolid: 60
    readonly property int barMargin: 16
    readonly property int controlHeight: 48
    readonly property int controlHeightTall: 50

    readonly property int radiusMicro: 2
    readonly property int radiusSeatSmall: 4
    readonly property int radiusTiny: 6
    readonly property int radiusSmall: 8
    readonly property int radius: 14
    readonly property int radiusLarge: 22
    // Seats and the small seat map, icon tiles, the moving shuttle, the
    // logos and the seat map's body.
    readonly property int radiusLogoSmall: 9
    readonly property int radiusSeat: 10
    readonly property int radiusIcon: 12
    readonly property int radiusShuttle: 16
    readonly property int radiusTile: 18
    readonly property int radiusMap: 28
    readonly property int radiusLogo: 30
    // The radius of a pill or a circle that size across: a little under half.
    // At half (or one less), the software renderer leaves a seam through the
    // round ends when the scene is scaled.
    function roundRadius(size: real): real { return size / 2 - 2 }

    // The app's own pictures, by file name.
    readonly property string assets: Brand.assets
}
