// The topic notes of the optics window, one list of paragraphs per sub-topic.
#pragma once

#include <QString>
#include <QStringList>

namespace OpticsNotes {

// These constants hold the text a reader sees for each optics sub-topic. A list's entries are
// separate paragraphs in reading order, and the adjacent literals inside one entry join at compile
// time with nothing between them, so each piece that runs on needs its own trailing space. As
// inline const variables they are single objects shared by every source file that includes the
// header. They are built during static initialisation, so another file's static initialiser cannot
// count on them being filled yet. Symbols such as °, ø and ² are typed directly, which needs the
// source to be read in the right encoding.
inline const QStringList LightPropagation{
    QStringLiteral("Light travels in straight lines. This simple fact is the basis of "
                   "opto-electronics and of fibre optics. The example shows the straight path "
                   "of a ray through three pinholes, and that the path can be blocked."),
    QStringLiteral("Light from a source spreads out in every direction, and it is redirected "
                   "only by reflection. An obstruction in its path absorbs the light energy."),
    QStringLiteral("A ray is an imaginary line along which the light energy travels. A beam of "
                   "rays can be spread out (divergent) or brought together (convergent); "
                   "concentrating a beam makes it brighter."),
    QStringLiteral("Visible light is only a small part of the electromagnetic spectrum. All the "
                   "visible frequencies together are seen as white light; a part of them is "
                   "seen as a colour."),
};

// The last two paragraphs are a contrasting pair and lose their sense if merged or swapped
// carelessly. Lights add: red and green together reach the eye as yellow, and blue then makes
// white. Pigments take away: one that reflects only red mixed with one that reflects only green
// leaves almost nothing to reflect, hence black. The filament paragraph tells the reader to move a
// slider, so its wording depends on that control.
inline const QStringList Radiation{
    QStringLiteral("Light comes to us as natural daylight from the sun, and as artificial light "
                   "from heated metal such as a lamp filament. Its rays travel in straight "
                   "lines, and an eclipse shows that they can be cut off. Light travels at "
                   "300,000,000 metres per second."),
    QStringLiteral("A lamp filament heated by the current through it first glows dull red, then "
                   "red, orange, yellow and white as its temperature rises. Move the slider to "
                   "change the filament's temperature."),
    QStringLiteral("Colour monitors mix light additively: each colour added makes the mixture "
                   "whiter, and red, green and blue together give white."),
    QStringLiteral(
        "Pigments mix subtractively: each colour added makes the mixture blacker, and black "
        "absorbs all the light energy. A green object reflects green light and absorbs the blue "
        "and the red; on a dark night, with little light to reflect, vehicles look black."),
};

// Both angles are measured from the normal, not from the surface, and the later figures rely on
// it: 45° in plus 45° out is the 90° turn. The second periscope mirror turns the beam by 90°
// again, which brings it back parallel to its first direction.
inline const QStringList Reflection{
    QStringLiteral("Reflection would be better shown in three dimensions; the drawing takes a "
                   "simple, flat approach."),
    QStringLiteral("The angle of incidence ø is the angle between the incident ray and the "
                   "normal to the reflecting surface. The angle of reflection ø' is always "
                   "equal to the angle of incidence, both measured from the normal."),
    QStringLiteral("A surface that is not flat reflects the light in various directions, and a "
                   "rough surface scatters it."),
    QStringLiteral("An angle of incidence of 45° turns a beam through 90°, so mirrors can send "
                   "light around corners. Two mirrors at 45° in a tube make a periscope."),
};

// The image position follows from equal angles at the mirror: a ball 30 cm in front has its image
// 30 cm behind, 60 cm from the ball itself. The text names the red ball and the blue sphere, so a
// change of colours in the drawing needs a change here too.
inline const QStringList PlaneMirror{
    QStringLiteral("An object sends imaginary rays out in all directions. Two rays from the "
                   "simple object, the red ball, show why its image lies as far behind the "
                   "mirror as the object is in front of it."),
    QStringLiteral(
        "The two rays strike the mirror at slightly different angles and reach the observer as if "
        "they diverged from one point behind the mirror. Tracing the reflected rays back to where "
        "they meet locates the image; every point of the object's surface sends such rays."),
    QStringLiteral("With the complex object the blue sphere is seen further back in the mirror "
                   "than the red one: the image is inverted sideways (lateral inversion), as "
                   "the bold text of a newspaper shows in a mirror."),
    QStringLiteral("The screen is too small to show where the rays from the images of the two "
                   "balls converge. Draw the figure on a large sheet of paper and vary the "
                   "difference between the angles of the rays."),
};

// The speeds in the first paragraph fix the indices used later, since n is the speed in air over
// the speed in the medium: 300/200 gives 1.5 for glass and 300/225 about 1.33 for water. Change
// one and the other has to follow.
inline const QStringList Refraction{
    QStringLiteral("Light travels in straight lines at a constant speed in a medium: in air at "
                   "300,000,000, in glass at 200,000,000 and in water at 225,000,000 metres per "
                   "second. On entering another material the ray is bent (refracted)."),
    QStringLiteral("In the example the ray passes from medium A into medium B. With a "
                   "refractive index of 1 it passes straight through; try an angle of incidence "
                   "of 0°. The index n depends on the colour of the light and is stated for "
                   "yellow light relative to air."),
    QStringLiteral("The ray emerges from the block parallel to the incident ray, offset by an "
                   "amount set by the refractive index. Typical values of n are listed beside "
                   "the drawing."),
    QStringLiteral("Reflection only occurs where the refractive index changes, so a glass rod in "
                   "olive oil, whose indices are close, is hard to see."),
};

// With water's n of about 1.33, something 2 m down appears about 1.5 m down. The division applies
// to looking straight along the normal, which is why the reader starts at 0°; n = 1 leaves the
// distance unchanged and gives a baseline to compare with.
inline const QStringList ApparentDistance{
    QStringLiteral("Objects seen through a transparent surface such as water appear closer than "
                   "they are, and may be displaced sideways."),
    QStringLiteral("The apparent position can be calculated: apparent distance = actual distance "
                   "/ n. Set the incident angle to 0° and n to 1 first, then change them."),
};

// The critical angle comes from its sine being the outer index over the inner one: 1/1.5 gives
// about 41.8°, quoted as 42°. The cladding rule has the same root: a core of 1.5 in cladding of
// 1.4 has a critical angle near 69°, while a cladding index above the core's would leave no such
// angle.
inline const QStringList TotalInternalReflection{
    QStringLiteral("Internal reflection makes transmission through an optical fibre possible. "
                   "At the critical angle the ray is no longer propagated out of the glass."),
    QStringLiteral("The critical angle for glass to air is about 42°. The cladding around the "
                   "core of a fibre must have a lower refractive index than the core."),
    QStringLiteral("Fibres can be made of glass or of plastics, and they are flexible as long as "
                   "they are not bent so far that the critical angle is exceeded."),
    QStringLiteral("Fibre optic systems are used in telecommunications for their high data "
                   "rates, robustness and low cost, with laser light sources and photodiode "
                   "detectors."),
};

// A 45° strike is reflected totally because it is just above 42°. The 0.66 is the reciprocal of
// the 1.5 in the paragraph before, so the two must change together. Phrases such as "on the left"
// and "upper right" tie the text to the layout of the drawings.
inline const QStringList Prisms{
    QStringLiteral(
        "A prism bends light by refraction. In the diagrams on the left the incoming beam is "
        "totally reflected, its angle of incidence being above the critical angle ø of 42°: "
        "through 45° once for a 90° change of direction, and twice to send the beam back. A prism "
        "avoids the parallax and the precise positioning that a mirror needs."),
    QStringLiteral("The upper right prism splits white light into its colours, because the "
                   "refractive index rises as the wavelength shortens."),
    QStringLiteral("In the main diagram the ray enters glass of refractive index 1.5 and bends "
                   "towards the normal."),
    QStringLiteral("On leaving the glass for air (an index of about 0.66 from glass to air) the "
                   "ray bends away from the normal."),
};

// Take I = 100 and d = 2: EP is 100/4 = 25, and at d = 4 it is 6.25. For a point x = 1.5 to the
// side, h is the slanting distance 2.5 and Cos ø is 2/2.5 = 0.8, so EQ is 16 × 0.8 = 12.8. As x
// shrinks, h tends to d and the cosine to 1, which is the last paragraph's claim.
inline const QStringList Illumination{
    QStringLiteral("Illumination is measured in lux: one lumen per square metre. The lumen is "
                   "the unit of luminous flux, and the candela that of the luminous intensity "
                   "of a source."),
    QStringLiteral("The inverse square law: at twice the distance a surface receives a quarter "
                   "of the light, because the light spreads over a larger area as the distance "
                   "grows. EP = I / d²."),
    QStringLiteral("The most light falls directly beneath the source. Elsewhere the cosine rule "
                   "applies, EQ = I / h² × Cos ø; it is best seen by changing the distance x."),
    QStringLiteral("As the value of x is decreased the measured amount of illumination EQ "
                   "approaches that of EP."),
};

inline const QStringList Lenses{
    QStringLiteral("A lens is made up of many small prisms forming a curved surface. A "
                   "bi-convex lens bends parallel rays to a focal point; a bi-concave lens "
                   "spreads them out."),
    QStringLiteral("Parallel beams of light come only from very distant sources such as the sun. "
                   "The reflector of a torch spreads its beam, which a convex lens can focus."),
    QStringLiteral("Every lens has a focal point fixed by the curvature of its surfaces, and a "
                   "lens is chosen by its focal length to place the image where it is needed."),
    QStringLiteral("With the object at twice the focal length the image is the same size and "
                   "inverted; further away it is smaller, and nearer it is magnified. With the "
                   "object at the focal point no image forms, and inside the focal length the "
                   "image is virtual: upright, magnified and on the object's side of the lens."),
};

} // namespace OpticsNotes
