/*
 * Holds the stylesheet of a results page as one constant text. General rules come first, then
 * blocks for wider windows, narrow screens and print that override them. A media query adds no
 * weight of its own, so a rule in a block beats an equally specific one just by standing later;
 * moved up, it would lose. The selectors lean on the page's structure: bar, under, hardest, grid,
 * axis and mark must match the classes appendHoleChart writes, and the standings rules pick cells
 * by column number, so adding or moving a column means changing them too.
 */
#include "export/page_style.h"

// The view points at a string literal, so it stays valid for the whole run. The raw literal ends
// at the first closing parenthesis followed by a double quote, a pair no rule may contain. On
// narrow screens a standings row becomes a flex box: cells 1, 3 and 6 share the first line, the
// full-width ::after forces a break, and the others follow, with 2, 4 and 5 labelled by ::before
// because their headings are clipped from view. A bar both under and hardest takes the hardest
// fill, since that rule stands later, on screen and in print.
std::string_view resultsPageStyle() {
  // One rule a line, so that a change reads well in a diff.
  return R"(*{box-sizing:border-box}
html{-webkit-text-size-adjust:100%;text-size-adjust:100%}
body{margin:0;font:16px/1.45 system-ui,-apple-system,"Segoe UI",Roboto,"Helvetica Neue",Arial,sans-serif;color:#1b1b1b;background:#fff}
header,main{max-width:64rem;margin:0 auto;padding:0 .75rem}
header{padding-top:1rem;border-bottom:3px solid #2e6b3a}
h1{font-size:1.6rem;line-height:1.2;margin:.25rem 0 .5rem}
h1,h3,p,dd,caption{overflow-wrap:anywhere}
h2{font-size:1.3rem;margin:1.75rem 0 .5rem;color:#2e6b3a}
h3{font-size:1.05rem;margin:0 0 .4rem}
.facts{margin:0 0 .75rem;color:#444}
.prizes{display:grid;grid-template-columns:repeat(auto-fill,minmax(17rem,1fr));gap:.75rem}
.prizes section{border:1px solid #c9d6cb;border-radius:.4rem;padding:.6rem .8rem}
.prizes .rule,.prizes .left,.prizes .none{margin:0 0 .3rem;font-size:.85rem;color:#444}
.prizes ol{list-style:none;margin:0;padding:0}
.prizes li{margin-top:.3rem;overflow-wrap:anywhere}
.prizes .place{font-weight:600;color:#2e6b3a;display:inline-block;min-width:3.2rem}
.prizes .reasons{margin:0 0 0 3.2rem;padding:0;list-style:none;font-size:.85rem;color:#444}
.prizes .reasons li{margin:0}
.prizes .name{font-weight:600}
.prizes .class,.prizes .score,.prizes .holes,.prizes .amount{margin-left:.4rem;font-size:.85rem;color:#444}
.prizes .side .prize{display:block;font-weight:600;color:#2e6b3a}
.scroll{overflow-x:auto;max-width:100%}
table{border-collapse:collapse;font-variant-numeric:tabular-nums}
.standings{margin:0 0 1.25rem}
.standings table{width:100%}
caption{text-align:left;font-weight:700;font-size:1.05rem;padding:.25rem 0}
th,td{padding:.3rem .5rem;border-bottom:1px solid #dde3de;text-align:left;vertical-align:top}
thead th{border-bottom:2px solid #2e6b3a;font-weight:600}
.standings td,.standings th{white-space:nowrap}
.standings td:nth-child(3){white-space:normal;overflow-wrap:anywhere}
.standings td:nth-child(2),.standings td:nth-child(4),.standings td:nth-child(5),.standings td:nth-child(6),.standings th:nth-child(2),.standings th:nth-child(4),.standings th:nth-child(5),.standings th:nth-child(6),.holes td,.holes thead th{text-align:right}
.holes thead th:first-child{text-align:left}
tbody tr:nth-child(even){background:#f3f6f3}
tr.nr td{color:#555;font-style:italic}
.holes{width:100%;font-size:.78rem}
.holes th,.holes td{padding:.25rem .15rem}
.holes thead th{vertical-align:bottom}
figure{margin:1rem 0 0}
figcaption{font-size:.9rem;color:#444;margin-top:.25rem}
.chart{display:block;width:100%;height:auto}
.chart text{font-size:13px;fill:#1b1b1b}
.chart .grid{stroke:#dde3de;stroke-width:1}
.chart .axis{stroke:#1b1b1b;stroke-width:1.5}
.chart .bar{fill:#2e6b3a}
.chart .bar.under{fill:#6f9fd2}
.chart .bar.hardest{fill:#b3261e}
.chart .mark{font-weight:700}
footer{max-width:64rem;margin:2rem auto 1rem;padding:0 1rem;font-size:.85rem;color:#555}
@media (min-width:30rem){header,main{padding:0 1rem}.holes{font-size:.9rem}.holes th,.holes td{padding:.25rem .4rem}}
@media screen and (max-width:40rem){
.standings table,.standings thead,.standings tbody{display:block}
.standings caption{display:block}
.standings tr{display:flex;flex-wrap:wrap;align-items:baseline;padding-left:3rem;border-bottom:1px solid #dde3de}
.standings th,.standings td{border:0;padding:.15rem .25rem;white-space:normal;text-align:left}
.standings thead tr{border-bottom:2px solid #2e6b3a}
.standings tr>:nth-child(1){order:1;flex:0 0 3rem;margin-left:-3rem}
.standings tr>:nth-child(3){order:2;flex:1 1 0;min-width:0;overflow-wrap:anywhere}
.standings tr>:nth-child(6){order:3;flex:0 0 auto;min-width:3rem;text-align:right;font-weight:700}
.standings tr::after{content:"";order:4;flex:0 0 100%}
.standings tr>:nth-child(2),.standings tr>:nth-child(4),.standings tr>:nth-child(5),.standings tr>:nth-child(7){order:5;font-size:.85rem;color:#444;padding-top:0;text-align:left}
.standings td:nth-child(2)::before{content:"No. "}
.standings td:nth-child(4)::before{content:"Gross "}
.standings td:nth-child(5)::before{content:"Hcp "}
.standings td:empty{display:none}
.standings thead th:nth-child(2),.standings thead th:nth-child(4),.standings thead th:nth-child(5),.standings thead th:nth-child(7){position:absolute;width:1px;height:1px;overflow:hidden;clip:rect(0 0 0 0);white-space:nowrap}
}
@media (min-width:48rem){h1{font-size:2rem}}
@media print{
@page{size:A4 portrait;margin:14mm 12mm}
body{font-size:10pt;color:#000;background:#fff}
header,main,footer{max-width:none;padding:0}
header{border-bottom:1.5pt solid #000}
h2,.prizes .place,.prizes .rule,.prizes .reasons,thead th,.facts,figcaption,tr.nr td{color:#000}
h2,h3{break-after:avoid;page-break-after:avoid}
.scroll{overflow:visible}
.standings td,.standings th{white-space:normal;overflow-wrap:anywhere}
tr,.prizes li,figure{break-inside:avoid;page-break-inside:avoid}
thead{display:table-header-group}
th,td{border-bottom:.5pt solid #000}
thead th{border-bottom:1.5pt solid #000}
tbody tr:nth-child(even){background:none}
.prizes section{border:.5pt solid #000}
.chart .bar,.chart .bar.under{fill:#000}
.chart .bar.hardest{fill:#fff;stroke:#000;stroke-width:2}
.chart .grid{stroke:#999}
}
)";
}
