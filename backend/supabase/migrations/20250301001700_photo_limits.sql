-- The photo limits, held where the rows are: at most 4 photos added to one entry by the app's
-- attach, at most 1500 photos in one account by any insert. They are counted inside the write,
-- one write of a user after the other, so that no timing and no stale list lets a user pass them.
-- The client turns the two refusals into its own messages by their first words.

create function private.max_photos_per_event() returns integer
language sql immutable
as $$
  select 4
$$;

create function private.max_photos_per_account() returns integer
language sql immutable
as $$
  select 1500
$$;

-- Holds the user's photo writes back until this transaction ends, so that two writes at once
-- count one after the other.
create function private.lock_photos_of(p_user uuid) returns void
language plpgsql
set search_path = ''
as $$
begin
  perform pg_advisory_xact_lock(hashtextextended('day_photos:' || p_user::text, 0));
end
$$;

-- Every insert, the importer's too; a row that replaces one of the same id is no new photo.
create function private.day_photos_account_limit() returns trigger
language plpgsql security definer
set search_path = ''
as $$
begin
  perform private.lock_photos_of(new.user_id);
  if (select count(*) from public.day_photos where user_id = new.user_id and id <> new.id)
      >= private.max_photos_per_account() then
    raise exception 'photo limit per account: at most % photos', private.max_photos_per_account();
  end if;
  return new;
end
$$;

create trigger day_photos_account_limit before insert on public.day_photos
  for each row execute function private.day_photos_account_limit();

-- The photos of one attach (rows as the table has them, user_id aside), added together or not at
-- all: an entry they are linked to may then hold at most 4. Linking a stored photo to an entry
-- later is a plain update and counts nothing, as the app allows.
create function public.add_day_photos(p_rows jsonb) returns void
language plpgsql security definer
set search_path = ''
as $$
declare
  me uuid := private.me();
begin
  perform private.lock_photos_of(me);
  insert into public.day_photos (user_id, id, day, file_name, taken_at, event_id, visibility, created_at)
  select me, r.id, r.day, r.file_name, r.taken_at, r.event_id, coalesce(r.visibility, 'private'),
         coalesce(r.created_at, now())
  from jsonb_to_recordset(p_rows)
    as r(id text, day date, file_name text, taken_at timestamp, event_id text, visibility text, created_at timestamptz)
  on conflict (user_id, id) do update
    set day = excluded.day, file_name = excluded.file_name, taken_at = excluded.taken_at,
        event_id = excluded.event_id, visibility = excluded.visibility, created_at = excluded.created_at;
  if exists (
    select 1 from public.day_photos
    where user_id = me
      and event_id in (select r.event_id from jsonb_to_recordset(p_rows) as r(event_id text))
    group by event_id
    having count(*) > private.max_photos_per_event()) then
    raise exception 'photo limit per event: at most % photos', private.max_photos_per_event();
  end if;
end
$$;

revoke execute on function public.add_day_photos(jsonb) from public, anon;
grant execute on function public.add_day_photos(jsonb) to authenticated;
