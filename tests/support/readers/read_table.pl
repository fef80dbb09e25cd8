#!/usr/bin/perl
# Reads a table as the accounting package would, with Perl's XBase, and writes it to OUT.
#
# read_table.pl FILE OUT    the first line holds each field as name:type:width:decimals, each next line one
#                           row; values are joined by "|", dates written yyyymmdd and empty values blank.
use strict;
use warnings;
use XBase;

my ($file, $out) = @ARGV;
my $table = XBase->new($file) or die XBase->errstr;
my @names = $table->field_names;
my @types = $table->field_types;
my @widths = $table->field_lengths;
my @decimals = $table->field_decimals;
open(my $fh, '>', $out) or die "$out: $!";
print $fh join('|', map { "$names[$_]:$types[$_]:$widths[$_]:$decimals[$_]" } 0 .. $#names), "\n";
for my $number (0 .. $table->last_record) {
  my ($deleted, @values) = $table->get_record($number);
  next if $deleted;
  print $fh join('|', map { defined $_ ? $_ : '' } @values), "\n";
}
close($fh);
