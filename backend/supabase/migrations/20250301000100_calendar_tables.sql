-- The four calendar tables. Ids are chosen by the app (seeded theme ids such as "theme-daily"
-- repeat across users), so every key starts with the owner's id. Wall-clock times are stored
-- without a zone; stamps of change times with one.

create table public.events (
  user_id uuid not null default auth.uid() references auth.users (id) on delete cascade,
  id text not null,
  title text not null,
  start_at timestamp not null,
  end_at timestamp not null,
  all_day boolean not null default false,
  memo text not null default '',
  visibility text not null default 'busyOnly' check (visibility in ('everyone', 'busyOnly', 'private')),
  theme_id text,
  done boolean not null default false,
  series_id text,
  started_at timestamp,
  ended_at timestamp,
  updated_at timestamptz not null default now(),
  primary key (user_id, id)
);
create index events_user_start on public.events (user_id, start_at);
create index events_user_series on public.events (user_id, series_id) where series_id is not null;

create table public.event_themes (
  user_id uuid not null default auth.uid() references auth.users (id) on delete cascade,
  id text not null,
  name text not null,
  color_value bigint not null check (color_value between 0 and 4294967295),
  sort_order integer not null default 0,
  updated_at timestamptz not null default now(),
  primary key (user_id, id)
);

create table public.day_photos (
  user_id uuid not null default auth.uid() references auth.users (id) on delete cascade,
  id text not null,
  day date not null,
  file_name text not null,
  taken_at timestamp,
  event_id text,
  visibility text not null default 'private' check (visibility in ('private', 'everyone')),
  created_at timestamptz not null default now(),
  primary key (user_id, id)
);
create index day_photos_user_day on public.day_photos (user_id, day);

create table public.day_notes (
  user_id uuid not null default auth.uid() references auth.users (id) on delete cascade,
  day date not null,
  text text not null default '' check (char_length(text) <= 500),
  visibility text not null default 'private' check (visibility in ('private', 'everyone')),
  updated_at timestamptz not null default now(),
  primary key (user_id, day)
);

-- Each user reads and writes only their own rows; the same four policies on every table.
do $$
declare
  calendar_table text;
begin
  foreach calendar_table in array array['events', 'event_themes', 'day_photos', 'day_notes'] loop
    execute format('alter table public.%I enable row level security', calendar_table);
    execute format('revoke all on table public.%I from anon', calendar_table);
    execute format('grant select, insert, update, delete on table public.%I to authenticated', calendar_table);
    execute format(
      'create policy "own rows: select" on public.%I for select to authenticated '
      'using (user_id = (select auth.uid()))', calendar_table);
    execute format(
      'create policy "own rows: insert" on public.%I for insert to authenticated '
      'with check (user_id = (select auth.uid()))', calendar_table);
    execute format(
      'create policy "own rows: update" on public.%I for update to authenticated '
      'using (user_id = (select auth.uid())) with check (user_id = (select auth.uid()))', calendar_table);
    execute format(
      'create policy "own rows: delete" on public.%I for delete to authenticated '
      'using (user_id = (select auth.uid()))', calendar_table);
  end loop;
end
$$;
