// The topic notes of the data analysis window, one list of paragraphs per sub-topic.
#pragma once

#include <QString>
#include <QStringList>

namespace DataAnalysisNotes {

// Each QStringLiteral is one paragraph, and the adjacent quoted pieces inside it are joined by the
// compiler with nothing between them, so a piece that runs on must keep its closing space. Being
// inline, the list is one object however many sources include the header. It is built at program
// start, so another static object's initialiser should not read it. The figures quoted have to
// agree with the window's data: 100 values is an even number, so the median is the average of the
// 50th and 51st once sorted.
inline const QStringList Frequency{
    QStringLiteral("Data analysis is the study of the numerical relationships in large quantities "
                   "of statistical data. Here the random number generator stands in for typed "
                   "data: the first example is a bar chart of 100 values showing how often each "
                   "value occurs."),
    QStringLiteral("The mean, the median and the mode are found from these data. The "
                   "calculations toolbar button shows how each one is found, with its formula."),
    QStringLiteral("The mean is the average of all the values. With values limited to 0 to 9, two "
                   "or more values often share the highest number of occurrences, and each of "
                   "them is then a valid mode."),
    QStringLiteral("The median is the middle value of a set, or the average of the two middle "
                   "values when their number is even. Two methods are shown: the simple one is "
                   "valid only when the distribution is symmetrical about the mean; the second, "
                   "more accurate one holds also when the distribution is moderately skewed."),
};

// The percentages are the usual rounded ones for a normal curve, and the tyre example rests on the
// second: 95% within ±2 SDs leaves about 5% outside, so in a sample of 200 tyres some 10 may lie
// beyond the limits. The ± signs are plain characters in the literals, so the file has to be saved
// and compiled in an encoding that keeps them.
inline const QStringList Deviation{
    QStringLiteral("Many statistically measured events, when plotted, take the shape of a normal "
                   "distribution curve: 68% of the outcomes lie within ±1 standard deviation "
                   "(SD) of the mean, 95% within ±2 SDs and 99% within ±3 SDs."),
    QStringLiteral("The graph shows a calculated normal distribution curve with its bell shape "
                   "and the ranges of 1, 2 and 3 standard deviations."),
    QStringLiteral("The standard deviation measures the spread of data around the mean; the "
                   "calculations show how its value is found."),
    QStringLiteral("In quality control, a buyer of car tyres measures the tread of a 10% sample. "
                   "The results must lie within ±2 SDs, that is 95% of the sample within "
                   "the agreed limits, or the whole batch is rejected."),
};

// The slice factor is 360 divided by the total of the values. With values that add up to 500 it is
// 0.72, so a value of 50 takes 36° of the circle, and the slices together come back to 360°
// whatever the total is.
inline const QStringList PieChart{
    QStringLiteral("The random number generator is used again, to show the principle of a pie "
                   "chart."),
    QStringLiteral("As the data values need to be arranged throughout a 360° circle, a common "
                   "factor, called the 'slice factor', is found first, and each value is "
                   "multiplied by it to get its share of the circle."),
    QStringLiteral("Pie charts are common in presentations of statistical data. They show the "
                   "relationships between the data groups or slices, more accurately called "
                   "circle sectors."),
};

// The chances come from halving once for each coin: 1/2, then 1/2 × 1/2 = 1/4, then 1/8, or 12.5%.
// The text speaks of one to three coins, the same three that the window's coin array can hold, so
// a fourth coin would need both changed.
inline const QStringList ProbabilityTree{
    QStringLiteral("Probability is the likelihood of an event, measured on a scale from 0 (it "
                   "can never occur) to 1 (it is certain)."),
    QStringLiteral("One to three coins are tossed, each landing heads or tails. The graphics show "
                   "a probability tree of all the combinations: one coin gives a half, or 50%, "
                   "chance of a head."),
    QStringLiteral("Two heads with two coins have a quarter, or 25%, chance, and three heads one "
                   "in eight, or 12.5%. Apply the formula for the outcome wanted."),
    QStringLiteral("Coins are a common way to present probability because there are only two "
                   "outcomes; real situations need estimates of the relationships between "
                   "values."),
};

// The one in eight goes with the window's eight balls. Chances of separate tries are added because
// no two tries can name the same winning place: 1/8 + 1/8 = 2/8 = 1/4, and eight tries would reach
// 8/8, a certainty. A change in the number of balls makes these fractions wrong.
inline const QStringList AdditionLaw{
    QStringLiteral("This example shows that more tries give a better chance of winning."),
    QStringLiteral("One try is a one in eight chance, two tries two in eight or one in four, and "
                   "so on."),
    QStringLiteral("The result gives the calculated probability and the score that the random "
                   "number generator makes."),
    QStringLiteral("To prove it, the score must be averaged over a larger number of tries."),
};

// Here the chances are multiplied, because the dice fall independently of each other: two dice
// give 1/6 × 1/6 = 1/36, and six give 1 in 6 × 6 × 6 × 6 × 6 × 6 = 46656. These are averages over
// many throws, so a short run of the window's throws can differ widely from them.
inline const QStringList MultiplicationLaw{
    QStringLiteral("The probability of one number on more than one die falls sharply with each "
                   "die added: a die lands the wanted way up one time in six, against one in two "
                   "for a coin."),
    QStringLiteral("With two dice a chosen pair turns up on average once every thirty-six "
                   "throws."),
    QStringLiteral("Six dice all showing the same chosen number need on average 46656 throws."),
    QStringLiteral("Compare the computer's results with real dice dropped from the hand the same "
                   "number of times: the two agree more closely as the number of drops grows."),
};

// The names run from the highest group to the lowest, and the grades follow the same order. With
// the window's 48 values each quarter holds 12 of them. A small range of values gives many equal
// ones, which can then fall on both sides of a boundary between two quarters.
inline const QStringList Quartiles{
    QStringLiteral("Quartiles are found by dividing the data values into four quarters."),
    QStringLiteral("They are the upper, upper-middle, lower-middle and lower quartiles. Each "
                   "covers a range of data and is a way of picking out a group."),
    QStringLiteral("Examination results, for example, may be graded 'A' for the upper quartile, "
                   "'B' for the upper-middle and so on, which is useful when many students have "
                   "the same mark."),
    QStringLiteral("The effect is best observed with a small range of values."),
};

// The positions in the last paragraph are quarters of 1000: 250, 500 and 750. They hold only for a
// list in ascending order, which is how the window keeps its thousand values, and they would have
// to be rewritten if that number changed.
inline const QStringList Cumulative{
    QStringLiteral("The random number generator is modified here to simulate a normal "
                   "distribution. A cumulative frequency graph makes a list of data easier to "
                   "interpret."),
    QStringLiteral("Cumulative frequency curves suit large amounts of data with many equal or "
                   "similar values. Points joined by straight lines make a cumulative polygon; a "
                   "freehand curve makes an ogive."),
    QStringLiteral("The five steps: list the values, count the frequency of each, determine the "
                   "class intervals, add the frequencies to find the cumulative frequency, and "
                   "plot the values against it to draw the ogive."),
    QStringLiteral("The box plot needs five values: the median is the 500th of the 1000 data "
                   "items, the lower quartile the 250th and the upper quartile the 750th. It "
                   "serves to compare two groups, and the shift of the median between the "
                   "quartiles shows skew."),
};

// The formula in the third paragraph is lower + (upper - lower) × random. With the window's
// default limits of -25 and 50 the range is 75, so a random value of 0.5 gives -25 + 37.5 = 12.5,
// while 0 gives the lower limit itself.
inline const QStringList EvenDistribution{
    QStringLiteral("Simulating events for data analysis often needs random values with a "
                   "continuous even distribution."),
    QStringLiteral("A built-in function of a program or spreadsheet, a scientific calculator or "
                   "published tables each give evenly distributed values from zero to one."),
    QStringLiteral("To make random values between a lower and an upper limit (for a lottery, for "
                   "example), the range, upper minus lower, is multiplied by the random value "
                   "and the lower limit is added as the start point."),
    QStringLiteral("The formulae can give positive or negative values; when whole numbers are "
                   "needed, the second method includes both end points of the range."),
};

// The table's area covers only the half of the curve to the right of the mean, and the curve is
// symmetrical, which is why it is multiplied by two: one standard deviation reads about 0.34, and
// twice that is the 68% quoted at the end. The words "blue area" tie this text to the colour used
// in the drawing.
inline const QStringList Sampling{
    QStringLiteral("Sampling draws conclusions about a whole population from a small part of it, "
                   "as needed when the population is too large or its data hard to obtain. The "
                   "larger the sample, the closer it represents the population."),
    QStringLiteral("The example: a new magazine is launched in 1000 shops. How many copies should "
                   "be printed next month, from the first month's sales? Sales data come from "
                   "five to twenty-five shops and are expected to follow a normal "
                   "distribution."),
    QStringLiteral("The standard deviation of the sample is found; the tolerance tests a range of "
                   "sales about the mean of the shops sampled."),
    QStringLiteral("Published tables give the area under the curve to the right of the mean. P "
                   "applied to the table and multiplied by two gives the percentage probability "
                   "that the sample is the same as the population, shown as the blue area. 68% "
                   "of values fall within ±1 standard deviation, 95% within two and 99% within "
                   "three."),
};

// The sign tells the direction and the distance from 0 the strength, so -0.9 is a closer
// relationship than 0.5. The check in the last paragraph works because a table's grand total is
// the same whether its row sums or its column sums are added up.
inline const QStringList Correlation{
    QStringLiteral("Variables are correlated when there is a mathematical relationship between "
                   "them: positively when high values go with high values, negatively when high "
                   "values go with low ones."),
    QStringLiteral("Positive correlation is measured from 0 to 1 (1 an exact linear "
                   "relationship, near 0 less related, 0 random), negative correlation from -1 "
                   "to 0. A scatter graph shows the relationship; with this generated example "
                   "the correlation grows with the number of observations."),
    QStringLiteral("An example: examination marks in a technical subject and in mathematics, "
                   "and sporting ability."),
    QStringLiteral("Calculations on large volumes of data invite errors, so the sums are compared "
                   "along the rows and down the columns."),
};

// Averages exist only where a full set of points fits. With the window's defaults of 20 weeks and
// 5 points there are 20 - 5 + 1 = 16 of them, the first standing opposite week 3 and the last
// opposite week 18, so the averaged line is shorter than the data at both ends.
inline const QStringList MovingAverage{
    QStringLiteral("A moving average smooths out irregularities so that a trend over a period "
                   "can be seen, for example in sales figures that fluctuate."),
    QStringLiteral("Take a number of consecutive observations ('points'), average them and write "
                   "the average opposite the middle of their range; then drop the first term, "
                   "add the next and average again, and so on."),
    QStringLiteral("Few points make the average follow the data closely; many points bring it "
                   "near the mean of the whole period."),
    QStringLiteral("Working it by hand is tedious, but done say monthly and plotted it shows a "
                   "pattern that the raw data does not."),
};

// A correction needs the same quarter seen more than once, hence the advice to observe for over a
// year. The window's default of 12 quarters is three years, which gives three deviations from the
// trend line to average for each of the four quarters.
inline const QStringList Seasonality{
    QStringLiteral("Data of successive periods (weeks, quarters) often carry a seasonal "
                   "influence, such as ice-cream sales or winter television viewing."),
    QStringLiteral("Observed over more than a year, a trend shows which periods lie above and "
                   "which below the overall average, which helps manufacturing to plan its "
                   "resources and maintenance."),
    QStringLiteral("The aim is statistical values that even out the seasonal differences so that "
                   "periods can be compared; more observations give more realistic results."),
    QStringLiteral("A trend line is calculated and drawn from the data and the deviations of each "
                   "period from it are found; tabulating and averaging them in the calculations "
                   "window gives a correction factor for each period."),
};

} // namespace DataAnalysisNotes
